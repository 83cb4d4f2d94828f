#pragma once
// The frog scenes on the headless app, with short ways to open a question with a known target and to reach
// the scene's scripts.

#include <string>

#include "app/catalogue.h"
#include "games/skipcounting/controller_scriptfrog.h"
#include "games/skipcounting/score_managerfrog_game.h"
#include "tests/harness/harness.h"

namespace skipcounting::test {

eng::SceneCatalogue scCatalogue();

class ScApp : public eng::test::TestApp {
public:
    ScApp() : TestApp(scCatalogue()) {}

    ControllerScriptfrog* game();
    ScoreManagerfrogGame* score();
    eng::Node* leaf(int n) { return node(std::to_string(n)); }

    // Loads the play scene and presses play with the first target rigged (jumps of 2, target 10 to 99).
    bool play(int target);
    // Taps the leaf of n and waits the 1.6 s until the leaves open again.
    void hop(int n);
};

}  // namespace skipcounting::test
