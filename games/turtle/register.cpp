/*
 * Registers two scenes by name, the menu listed first, and hands over their builders without
 * running them.
 */
#include "games/turtle/register.h"

#include "games/turtle/scenes/scenes.h"

namespace turtle {

eng::kit::Game registration() {
    return {
        .name = "turtle",
        .card = {.title = "Name the turtle", .picture = "app/art/topic_turtle.svg"},
        .scenes = {{"TurtMainMenu", buildMainMenu}, {"TurtLevel1", buildLevel1}},
    };
}

}  // namespace turtle
