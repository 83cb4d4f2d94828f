// The length game as the app sees it: its home, its demonstration and its play scene, and its topics card.
// The app reaches it through its line in app/catalogue.cpp, which declares it.

#include "games/length/scenes/scenes.h"
#include "platform/kit/game.h"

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
