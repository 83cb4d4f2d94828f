#pragma once
// The turtle scenes on the headless app, with short ways to reach the scripts, the creature and the name
// boxes, and to steer the draws of a new creature.

#include <string>
#include <vector>

#include "games/turtle/character_script.h"
#include "games/turtle/score_manager_script.h"
#include "games/turtle/turt_controller_script.h"
#include "games/turtle/turt_sound_manager_script.h"
#include "tests/harness/harness.h"

namespace turtle::test {

eng::SceneCatalogue turtCatalogue();

// Seconds from a creature's arrival until the camera is back where it started.
inline constexpr double kZoomOver = 6.6;

class TurtApp : public eng::test::TestApp {
public:
    TurtApp() : TestApp(turtCatalogue()) {}

    TurtControllerScript* controller() { return TurtControllerScript::cs; }
    ScoreManagerScript* scores() { return ScoreManagerScript::sm; }
    TurtSoundManagerScript* sounds() { return TurtSoundManagerScript::sm; }
    eng::Node* creature() { return controller() ? controller()->currCaterPillar.get() : nullptr; }
    CharacterScript* walker() { return creature() ? creature()->get<CharacterScript>() : nullptr; }

    // Loads the play scene and presses Play; the first creature arrives in the next frame.
    bool play();
    // Play, and wait until the first creature's zoom is over.
    bool playAndSettle();

    // The next creature's draws: its template, its three wrong names (positions in the shrinking list of
    // its wrong options) and the boxes' order (positions in the shrinking list of names).
    void rigCreature(int index, std::vector<int> wrong = {0, 0, 0}, std::vector<int> boxes = {0, 0, 0, 0});

    // The names the four boxes show, left to right, and the box nodes.
    std::vector<std::string> boxNames();
    eng::Node* box(int k);
    eng::Node* boxNamed(const std::string& name);
    bool boxTakesTaps(int k);
    // A box with a wrong name, and the one with the right name.
    std::string wrongName();
    std::string rightName() { return controller()->rightName(); }
    bool tapName(const std::string& name);

    // A template of the play scene by its creature's name.
    eng::Node* templateNamed(const std::string& name);
    float templateSpeed(int index);

    // Moves the creature so its trigger meets the body with this name, and runs the physics.
    void touch(eng::Node* creature, const std::string& body);
};

}  // namespace turtle::test
