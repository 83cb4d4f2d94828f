#include "app/catalogue.h"

#include <map>
#include <stdexcept>

#include "app/hub/hub_scenes.h"
#include "platform/services/data_packages.h"

// The games in build-list order, one line a game: its folder under games/, which is also its namespace. Each
// game's register.cpp defines `eng::kit::Game <game>::registration()`; nothing else of it is seen here.
#define MG_EACH_GAME(GAME) \
    GAME(fractions) \
    GAME(multiplication) \
    GAME(placevalue) \
    GAME(skipcounting) \
    GAME(division) \
    GAME(tessellation) \
    GAME(turtle) \
    GAME(length) \
    /* a new game: its line above this one */

#define MG_DECLARE_REGISTRATION(game) \
    namespace game { \
    eng::kit::Game registration(); \
    }
MG_EACH_GAME(MG_DECLARE_REGISTRATION)

namespace app {

namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("build list: " + what); }

}  // namespace

const std::vector<GameSlot>& games() {
#define MG_SLOT(game) GameSlot{game::registration},
    static const std::vector<GameSlot> all = {MG_EACH_GAME(MG_SLOT)};
    return all;
}

std::vector<BuildEntry> buildCatalogue(eng::SceneCatalogue& catalogue, const std::vector<GameSlot>& games) {
    std::vector<BuildEntry> entries = {{"HomeScreen", "hub", true}, {"TopicsScreen", "hub", true}};
    std::map<std::string, std::string, std::less<>> owner = {
        {"HomeScreen", "hub"}, {"TopicsScreen", "hub"}, {"GrownUpsCorner", "hub"}, {"SettingsScreen", "hub"}};
    std::vector<hub::Topic> topics;
    std::vector<std::string> built = {"HomeScreen", "TopicsScreen"};

    for (const GameSlot& slot : games) {
        const bool isBuilt = slot.registration != nullptr;
        const eng::kit::Game game = isBuilt ? slot.registration() : slot.notBuiltYet;
        const std::string who = "game '" + game.name + "'";
        if (game.scenes.empty()) fail(who + " has no scenes");
        for (const eng::kit::GameScene& scene : game.scenes) {
            if (scene.name.empty()) fail(who + " has a scene without a name");
            if (auto [at, added] = owner.emplace(scene.name, game.name); !added)
                fail("scene '" + scene.name + "' is given by both game '" + at->second + "' and " + who);
            if (isBuilt && !scene.build) fail(who + ": scene '" + scene.name + "' has no builder");
            entries.push_back({scene.name, game.name, isBuilt});
            if (!isBuilt) continue;
            catalogue.add(scene.name, scene.build);
            built.push_back(scene.name);
        }
        topics.push_back({game.card.title, game.card.picture, game.scenes.front().name, game.name});
    }

    // The grown-ups' corner comes last, so no game's scene moves from its place in the list.
    entries.push_back({"GrownUpsCorner", "hub", true});
    built.push_back("GrownUpsCorner");
    hub::registerScenes(catalogue, std::move(topics));
    // After the games, so that no game's place in the build list moves.
    entries.push_back({"SettingsScreen", "hub", true});
    built.push_back("SettingsScreen");
    catalogue.setBuildList(built);
    // Each game's files are a package of their own, named as its folder; the hub's come with the app.
    std::map<std::string, std::string, std::less<>> package;
    for (const BuildEntry& e : entries)
        if (e.built && e.game != "hub") package.emplace(e.name, e.game);
    catalogue.setDataGate([package = std::move(package)](std::string_view scene) {
        auto it = package.find(scene);
        return it == package.end() || eng::dataPackageReady(it->second);
    });
    return entries;
}

}  // namespace app

void buildCatalogue(eng::SceneCatalogue& catalogue) { app::buildCatalogue(catalogue, app::games()); }
