/*
 * Gives the kit the game's name, its card and its scene builders; the scene names must match the
 * strings given to scenes().load, as in MainMenu::PlayGame.
 */
#include "games/division/register.h"

#include "games/division/scenes/scenes.h"

namespace division {

eng::kit::Game registration() {
    return {
        .name = "division",
        .card = {.title = "Division", .picture = "app/art/topic_division.svg"},
        .scenes = {{"SheepMainMenu", buildMenu}, {"SheepGameScene", buildGame}},
    };
}

}  // namespace division
