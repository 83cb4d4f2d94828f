// The turtle game as the app sees it: its menu, its play scene and its topics card.
// The app reaches it through its line in app/catalogue.cpp, which declares it.

#include "games/turtle/scenes/scenes.h"
#include "platform/kit/game.h"

namespace turtle {

eng::kit::Game registration() {
    return {
        .name = "turtle",
        .card = {.title = "Name the turtle", .picture = "app/art/topic_turtle.svg"},
        .scenes = {{"TurtMainMenu", buildMainMenu}, {"TurtLevel1", buildLevel1}},
    };
}

}  // namespace turtle
