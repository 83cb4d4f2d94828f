/*
 * Hands the game kit one record: the game's card and two named scenes, each paired with its
 * builder function.
 */
#include "games/tessellation/register.h"

#include "games/tessellation/scenes/scenes.h"

namespace tessellation {

eng::kit::Game registration() {
    return {
        .name = "tessellation",
        .card = {.title = "Shapes", .picture = "app/art/topic_tessellation.svg"},
        .scenes = {{"Tess2Menu", buildMenu}, {"Tess2GameScene", buildGameScene}},
    };
}

}  // namespace tessellation
