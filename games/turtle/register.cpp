#include "games/turtle/register.h"

#include "games/turtle/scenes/scenes.h"

namespace turtle {

void registerScenes(eng::SceneCatalogue& catalogue) {
    catalogue.add("TurtMainMenu", buildMainMenu);
    catalogue.add("TurtLevel1", buildLevel1);
}

}  // namespace turtle
