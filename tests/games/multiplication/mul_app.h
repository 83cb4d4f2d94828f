#pragma once
// The multiplication scenes on the headless app, with short ways to set up a question and to steer a
// launch.

#include <string>
#include <vector>

#include "app/catalogue.h"
#include "games/multiplication/mul_controller_script_lvl2.h"
#include "games/multiplication/mul_score_manager_lvl2.h"
#include "games/multiplication/sound_manager2.h"
#include "tests/harness/harness.h"

namespace multiplication::test {

// The hub and this game, in the app's build order.
eng::SceneCatalogue mulCatalogue();

class MulApp : public eng::test::TestApp {
public:
    MulApp() : TestApp(mulCatalogue()) {}

    MulControllerScriptLvl2* controller() { return MulControllerScriptLvl2::cs2; }
    MulScoreManagerLvl2* scoreManager() { return MulScoreManagerLvl2::sm; }
    eng::Node* character() { return controller() ? controller()->currChar.get() : nullptr; }

    // The next question: the character template, the three multipliers as positions in the shrinking pool
    // (8, 7 then 6 numbers), and the boxes' order as positions in the shrinking pool of box templates.
    void rigQuestion(int prefab, std::vector<int> pool, std::vector<int> boxes = {0, 0, 0});

    // Loads the play scene and starts the first question with the Play control.
    bool play(const std::string& scene = "MulLevel2");

    // The place (0, 1 or 2 from the left) where the box that says `label` stands, or -1.
    int placeOf(const std::string& label);
    int rightPlace() { return placeOf(std::to_string(controller()->correctNo)); }
    int wrongPlace();
    std::string boxLabel(int place);

    // Holds the swing at `degrees` and presses Space, as a child would at that moment.
    void launchAt(float degrees);
    // Runs frames until the character has landed (its circle is off); the seconds it took, or -1 after
    // `limit` seconds without a landing.
    double flyUntilLanded(double limit = 4);
    // Launches straight down from above the box at that place and flies until it lands.
    void dropInto(int place);

    bool slotShown(int i);
    float lifeFill();
};

}  // namespace multiplication::test
