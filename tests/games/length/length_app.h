#pragma once
// The length game's scenes on the headless app, with short ways to pick the band, lay objects on the ruler
// and read the controller.

#include <string>

#include "app/catalogue.h"
#include "games/length/layout.h"
#include "games/length/length3_game_controller.h"
#include "games/length/length3_object_move.h"
#include "tests/harness/harness.h"

namespace length::test {

// The app's scenes, this game's among them.
eng::SceneCatalogue lengthCatalogue();

class LengthApp : public eng::test::TestApp {
public:
    LengthApp() : TestApp(lengthCatalogue()) {}

    Length3_GameController* game() { return Length3_GameController::cs; }
    Length3_ObjectMove* mover(const std::string& thing);

    // Loads the play scene with band b (5b to 5b + 5 cm).
    bool play(int band);
    // Drags the object onto the ruler, as a child would.
    bool layOnRuler(const std::string& thing) { return drag(thing, "Ruler"); }
    // Drags the object to a world point and lets go there.
    bool dragToWorld(const std::string& thing, eng::Vec2 world);
    bool submit() { return tap("button:Length3_GameController.SubmitButton"); }

    static eng::Vec2 screenOf(eng::Vec2 world) {
        return {layout::screenX(world.x), layout::screenY(world.y)};
    }
};

}  // namespace length::test
