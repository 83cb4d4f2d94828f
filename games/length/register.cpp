#include "games/length/register.h"

#include "games/length/scenes/scenes.h"

namespace length {

void registerScenes(eng::SceneCatalogue& catalogue) {
    catalogue.add("Length3_Home", buildHome);
    catalogue.add("Length3_HowToPlay", buildHowToPlay);
    catalogue.add("Length3_Game", buildGame);
}

}  // namespace length
