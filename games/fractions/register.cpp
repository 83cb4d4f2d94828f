#include "games/fractions/register.h"

#include "games/fractions/scenes/scenes.h"

namespace fractions {

void registerScenes(eng::SceneCatalogue& catalogue) {
    addMenu(catalogue);
    addLevel1(catalogue);
}

}  // namespace fractions
