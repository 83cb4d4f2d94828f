#pragma once
// The place-value scenes on the headless app, with short ways to open a question with a known target and
// to build a number with the three add buttons.

#include <string>

#include "app/catalogue.h"
#include "games/placevalue/game_controller.h"
#include "games/placevalue/play_controller.h"
#include "tests/harness/harness.h"

namespace placevalue::test {

// The app's scenes; a test may swap one for a variant.
eng::SceneCatalogue pvCatalogue();

class PvApp : public eng::test::TestApp {
public:
    PvApp() : TestApp(pvCatalogue()) {}
    explicit PvApp(eng::SceneCatalogue c) : TestApp(std::move(c)) {}

    GameController* gc();
    PlayController* tutorial();

    // Loads the play scene with the first target rigged, and waits out the bear's walk, so the question is
    // open.
    bool openQuestion(int target);
    // Taps the add buttons: `hundreds` times +100, then tens, then ones.
    void build(int hundreds, int tens, int ones);
    void submit() { tap("button:GameController.Submit"); }
    // Submits with nothing built (never a target) and waits the 2 s to the next question, rigged to `next`.
    void loseALife(int next = 500);

    int flyingJars(const std::string& name);
};

}  // namespace placevalue::test
