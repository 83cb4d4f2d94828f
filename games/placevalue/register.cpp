#include "games/placevalue/register.h"

#include "games/placevalue/scenes/scenes.h"

namespace placevalue {

void registerScenes(eng::SceneCatalogue& catalogue) {
    catalogue.add("PV2Home", buildHomeScene);
    catalogue.add("PV2HowToPlay", buildHowToPlayScene);
    catalogue.add("PV2Game", [](eng::Engine& e) { buildGameScene(e); });
}

}  // namespace placevalue
