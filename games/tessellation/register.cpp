// The tessellation game: its menu and its play scene.
// The app reaches it through its line in app/catalogue.cpp, which declares it.

#include "games/tessellation/scenes/scenes.h"
#include "platform/kit/game.h"

namespace tessellation {

eng::kit::Game registration() {
    return {
        .name = "tessellation",
        .card = {.title = "Shapes", .picture = "app/art/topic_tessellation.svg"},
        .scenes = {{"Tess2Menu", buildMenu}, {"Tess2GameScene", buildGameScene}},
    };
}

}  // namespace tessellation
