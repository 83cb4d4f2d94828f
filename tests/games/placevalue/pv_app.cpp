/*
 * Drives the play and tutorial scenes on a headless app by tapping the same buttons a child would.
 * Targets are set by rigging the random source, which has to happen before the draw: ahead of
 * loading for the first question, and within the 2 s outcome for later ones. The controller
 * lookups return null when their scene is not loaded.
 */
#include "tests/games/placevalue/pv_app.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace placevalue::test {

eng::SceneCatalogue pvCatalogue() {
    eng::SceneCatalogue c;
    buildCatalogue(c);
    return c;
}

GameController* PvApp::gc() {
    eng::Node* n = node("@GameController");
    return n ? n->get<GameController>() : nullptr;
}

PlayController* PvApp::tutorial() {
    eng::Node* n = node("@PlayController");
    return n ? n->get<PlayController>() : nullptr;
}

bool PvApp::openQuestion(int target) {
    engine().random().rig({double(target)});
    if (!load("PV2Game")) return false;
    wait(2.0);
    // False if the scene has no controller, the question is not open yet or another number was
    // drawn.
    return gc() && gc()->GameStarted && gc()->num == target;
}

void PvApp::build(int hundreds, int tens, int ones) {
    for (int i = 0; i < hundreds; ++i) tap("button:GameController.hundreds");
    for (int i = 0; i < tens; ++i) tap("button:GameController.tens");
    for (int i = 0; i < ones; ++i) tap("button:GameController.once");
}

void PvApp::loseALife(int next) {
    submit();
    // Rigged after the submit, as the draw comes only when the 2 s are over.
    engine().random().rig({double(next)});
    wait(2.0);
}

// Copies of one name are numbered from 0, so the first index without a node is the count.
int PvApp::flyingJars(const std::string& name) {
    int k = 0;
    while (node(name + " (copy)[" + std::to_string(k) + "]")) ++k;
    return k;
}

}  // namespace placevalue::test
