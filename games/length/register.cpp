/*
 * Pairs scene names with their builders; the names must match the strings the game's controllers
 * pass to scenes().load.
 */
#include "games/length/register.h"

#include "games/length/scenes/scenes.h"

namespace length {

eng::kit::Game registration() {
    return {
        .name = "length",
        .card = {.title = "Measuring", .picture = "app/art/topic_length.svg"},
        .scenes = {{"Length3_Home", buildHome},
                   {"Length3_Game", buildGame},
                   {"Length3_HowToPlay", buildHowToPlay}},
    };
}

}  // namespace length
