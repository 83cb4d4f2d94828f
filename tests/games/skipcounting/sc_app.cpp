/*
 * Starts the frog scene on a chosen target and taps its leaves by number. Scripts are looked up
 * afresh through the node tree, giving null when their node is absent.
 */
#include "tests/games/skipcounting/sc_app.h"

#include "platform/core/engine.h"
#include "platform/core/random.h"

namespace skipcounting::test {

eng::SceneCatalogue scCatalogue() {
    eng::SceneCatalogue c;
    buildCatalogue(c);
    return c;
}

ControllerScriptfrog* ScApp::game() {
    eng::Node* n = node("@ControllerScriptfrog");
    return n ? n->get<ControllerScriptfrog>() : nullptr;
}

ScoreManagerfrogGame* ScApp::score() {
    eng::Node* n = node("@ScoreManagerfrogGame");
    return n ? n->get<ScoreManagerfrogGame>() : nullptr;
}

bool ScApp::play(int target) {
    if (!load("SCLevel2")) return false;
    // The number is queued before the tap because the press on play draws the target.
    engine().random().rig({double(target)});
    if (!tap("button:ControllerScriptfrog.OnClickplay")) return false;
    return game() && game()->currTargetPos == target && game()->frog;
}

void ScApp::hop(int n) {
    tap(std::to_string(n));
    wait(1.6);
}

}  // namespace skipcounting::test
