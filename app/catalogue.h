#pragma once
// Every scene of the app and the build list that orders them: the hub's two screens, then each game's scenes.

#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/kit/game.h"

namespace app {

// One game's place in the app. A built game gives its `registration`; a game not built yet keeps its place
// with its card and the names of its scenes (no builders), so the topics screen still shows it and opening
// it writes one log line and stays.
struct GameSlot {
    eng::kit::Game (*registration)() = nullptr;
    eng::kit::Game notBuiltYet;
};

// The games in build-list order.
const std::vector<GameSlot>& games();

// One name of the app's build list, with the game it belongs to.
struct BuildEntry {
    std::string name;
    std::string game;
    bool built = false;
};

// Adds the hub and every built game of `games` to `catalogue` and sets its build list to the built scenes,
// in order ("HomeScreen" first, where the app opens). Returns the whole list, the names of games not built
// yet included. Throws std::runtime_error, with one line that names the game and the scene, for a scene
// without a builder or a name, a name given twice, or a game without scenes.
std::vector<BuildEntry> buildCatalogue(eng::SceneCatalogue& catalogue, const std::vector<GameSlot>& games);

}  // namespace app

// The app's catalogue: app::buildCatalogue with app::games().
void buildCatalogue(eng::SceneCatalogue& catalogue);
