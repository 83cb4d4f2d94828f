// The place-value game as the app sees it: its home, the honey-pot play, the tutorial and its topics card.
// The app reaches it through its line in app/catalogue.cpp, which declares it.

#include "games/placevalue/scenes/scenes.h"
#include "platform/kit/game.h"

namespace placevalue {

eng::kit::Game registration() {
    return {
        .name = "placevalue",
        .card = {.title = "Place value", .picture = "app/art/topic_placevalue.svg"},
        .scenes =
            {
                {"PV2Home", buildHomeScene},
                {"PV2Game", [](eng::Engine& e) { buildGameScene(e); }},
                {"PV2HowToPlay", buildHowToPlayScene},
            },
    };
}

}  // namespace placevalue
