/*
 * Describes the division game to the kit: its name, menu card and two scenes with their builders.
 */
#include "games/division/scenes/scenes.h"
#include "platform/kit/game.h"

namespace division {

eng::kit::Game registration() {
    return {
        .name = "division",
        .card = {.title = "Division", .picture = "app/art/topic_division.svg"},
        .scenes = {{"SheepMainMenu", buildMenu}, {"SheepGameScene", buildGame}},
    };
}

}  // namespace division
