/*
 * Sets up and drives the length game for tests: scenes are registered before the app is built on
 * them, the band is rigged before loading draws it, and drags become presses, moves and releases.
 */
#include "tests/games/length/length_app.h"

#include <gtest/gtest.h>

namespace length::test {

eng::SceneCatalogue lengthCatalogue() {
    eng::SceneCatalogue c;
    buildCatalogue(c);
    return c;
}

Length3_ObjectMove* LengthApp::mover(const std::string& thing) {
    eng::Node* n = node(thing);
    return n ? n->get<Length3_ObjectMove>() : nullptr;
}

bool LengthApp::play(int band) {
    // This has to precede the load, since the play scene draws its band as it starts.
    engine().random().rig({double(band)});
    return load("Length3_Game") && game() != nullptr;
}

bool LengthApp::dragToWorld(const std::string& thing, eng::Vec2 world) {
    if (!press(thing)) return false;
    player().moveTo(screenOf(world));
    release();
    return true;
}

}  // namespace length::test
