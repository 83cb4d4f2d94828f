#include "games/multiplication/register.h"

#include "games/multiplication/scenes/main_menu_scene.h"
#include "games/multiplication/scenes/play_scene.h"

namespace multiplication {

void registerScenes(eng::SceneCatalogue& catalogue) {
    catalogue.add("MulMainMenu", buildMainMenu);
    catalogue.add("MulLevel2", [](eng::Engine& e) { buildPlayScene(e, {1, 10, 2, "Times Launch"}); });
    // The harder round: the same play with bigger numbers to multiply.
    catalogue.add("MulLevel3", [](eng::Engine& e) {
        buildPlayScene(e, {11, 15, 3, "Times Launch: big numbers"});
    });
}

}  // namespace multiplication
