/*
 * Describes the multiplication game to the app: its name, its card and its scenes, each name
 * paired with the function that builds it. LoadSceneScript2 loads scenes by these same names, so a
 * change here must be made there too.
 */
#include "games/multiplication/register.h"

#include "games/multiplication/scenes/main_menu_scene.h"
#include "games/multiplication/scenes/play_scene.h"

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
