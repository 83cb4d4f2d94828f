#include "app/catalogue.h"

#include "app/hub/hub_scenes.h"
#include "games/fractions/register.h"
#include "games/multiplication/register.h"
#include "games/turtle/register.h"

namespace app {

const std::vector<std::string>& buildOrder() {
    static const std::vector<std::string> order = {
        "HomeScreen",      "TopicsScreen",     "EQFrMM",        "EQFr1",          "EQFr2",
        "EQFr3",           "Stage2",           "MulMainMenu",   "MulLevel2",      "MulLevel3",
        "PV2Home",         "PV2Game",          "PV2HowToPlay",  "SCMainMenuScene", "SCLevel2",
        "SheepMainMenu",   "SheepGameScene",   "Tess2Menu",     "Tess2GameScene", "TurtMainMenu",
        "TurtLevel1",      "Length3_Home",     "Length3_Game",  "Length3_HowToPlay",
    };
    return order;
}

}  // namespace app

void buildCatalogue(eng::SceneCatalogue& catalogue) {
    hub::registerScenes(catalogue);
    fractions::registerScenes(catalogue);
    multiplication::registerScenes(catalogue);
    turtle::registerScenes(catalogue);
    catalogue.setBuildList(app::buildOrder());
}
