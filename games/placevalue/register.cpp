/*
 * Gives the app the game's name, card and scene builders. The scene keys must match the strings
 * the controllers load; the lambda fits buildGameScene(), which also takes settings, to the table.
 */
#include "games/placevalue/register.h"

#include "games/placevalue/scenes/scenes.h"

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
