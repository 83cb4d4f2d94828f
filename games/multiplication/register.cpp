// The multiplication game as the app sees it: its menu, its two rounds of play and its topics card.
// The app reaches it through its line in app/catalogue.cpp, which declares it.

#include "games/multiplication/scenes/main_menu_scene.h"
#include "games/multiplication/scenes/play_scene.h"
#include "platform/kit/game.h"

namespace multiplication {

eng::kit::Game registration() {
    return {
        .name = "multiplication",
        .card = {.title = "Multiplication", .picture = "app/art/topic_multiplication.svg"},
        .scenes =
            {
                {"MulMainMenu", buildMainMenu},
                {"MulLevel2",
                 [](eng::Engine& e) {
                     buildPlayScene(e, {1, 10, 2, "Times Launch"});
                 }},
                // The harder round: the same play with bigger numbers to multiply.
                {"MulLevel3",
                 [](eng::Engine& e) {
                     buildPlayScene(e, {11, 15, 3, "Numbers 11 to 15"});
                 }},
            },
    };
}

}  // namespace multiplication
