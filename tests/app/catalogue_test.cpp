// The app's catalogue: the build list made from the games' registrations, in the published order, and the
// one-line start-up failure for a registration that cannot work.

#include "app/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/ui/button.h"
#include "tests/harness/harness.h"

namespace {

// Every scene name the app uses, in build-list order: the hub's settings after the games, so that no
// game's position moves.
const std::vector<std::string> kOrder = {
    "HomeScreen",     "TopicsScreen",    "EQFrMM",     "EQFr1",         "EQFr2",          "EQFr3",
    "Stage2",         "MulMainMenu",     "MulLevel2",  "MulLevel3",     "PV2Home",        "PV2Game",
    "PV2HowToPlay",   "SCMainMenuScene", "SCLevel2",   "SheepMainMenu", "SheepGameScene", "Tess2Menu",
    "Tess2GameScene", "TurtMainMenu",    "TurtLevel1", "Length3_Home",  "Length3_Game",   "Length3_HowToPlay",
    "GrownUpsCorner", "SettingsScreen",
};

// Builds the real catalogue from the registered games and holds the entries against kOrder, then
// against the build list that the same call filled in.
TEST(Catalogue, KeepsThePublishedOrderAndListsOnlyBuiltScenes) {
    eng::SceneCatalogue catalogue;
    const std::vector<app::BuildEntry> entries = app::buildCatalogue(catalogue, app::games());

    // The published names keep their order (a game may not have built all of its scenes yet). A game with
    // none of them is one added since, whose names are its own; a game with some has only published ones.
    auto published = [](const std::string& name) {
        return std::find(kOrder.begin(), kOrder.end(), name) != kOrder.end();
    };
    // A cursor into kOrder that moves forward and never back. Entries HomeScreen, TopicsScreen,
    // EQFr1 stop it at 0, 1 and 3, so the absent EQFrMM at 2 is a permitted gap. A name that
    // belongs before the cursor is not met again, and the cursor runs off the end.
    size_t next = 0;
    for (const auto& entry : entries) {
        if (!published(entry.name)) {
            for (const auto& other : entries)
                EXPECT_FALSE(other.game == entry.game && published(other.name))
                    << "'" << entry.name << "' is misnamed: game '" << entry.game << "' has published names";
            // An added game's scene leaves the cursor where it is, so it may stand anywhere among
            // the published ones.
            continue;
        }
        while (next < kOrder.size() && kOrder[next] != entry.name) ++next;
        // Fatal, because with the cursor at the end the published names after this one would fail
        // too and bury the real culprit.
        ASSERT_LT(next, kOrder.size()) << "'" << entry.name << "' is out of order";
    }
    // Entries also hold scenes that are not built; with those filtered out, the rest must equal
    // the build list in content and order.
    std::vector<std::string> built;
    for (const auto& entry : entries)
        if (entry.built) built.push_back(entry.name);
    EXPECT_EQ(catalogue.buildList(), built);
    EXPECT_EQ(catalogue.buildList().front(), "HomeScreen");
    for (const auto& name : built) EXPECT_TRUE(catalogue.has(name)) << name;
}

TEST(Catalogue, TheTopicsScreenHasOneCardForEachGameOpeningItsMenu) {
    eng::test::TestApp app;
    ASSERT_TRUE(app.load("TopicsScreen"));
    for (const auto& slot : app::games()) {
        // A slot with a registration function is asked for its game; one without carries the
        // description in notBuiltYet, so both kinds are checked for a card.
        const eng::kit::Game game = slot.registration ? slot.registration() : slot.notBuiltYet;
        // The card is looked up by what its button does, with the game's first scene as the
        // argument; the menu must therefore come first in a game's scenes.
        eng::Node* card = app.node("button:Menu.LoadLvlMenu:" + game.scenes.front().name);
        ASSERT_NE(card, nullptr) << game.name;
        EXPECT_EQ(app.text(card->name() + "/Name"), game.card.title);
    }
    // The loop above finds a card for every game; this count over the Canvas's direct children
    // rules out extra ones.
    size_t cards = 0;
    for (const auto& child : app.engine().find("Canvas")->children())
        if (auto* b = child->get<eng::ui::Button>(); b && b->boundTo("Menu", "LoadLvlMenu")) ++cards;
    EXPECT_EQ(cards, app::games().size()) << "one card a game, and no other";
}

eng::kit::Game goodGame() {
    return {.name = "good",
            .card = {"Good", "platform/kit/art/panel.svg"},
            .scenes = {{"GoodMenu", [](eng::Engine&) {}}}};
}
// The empty braces leave HalfPlay's builder empty, while HalfMenu has one, so the message must
// name the second scene.
eng::kit::Game noBuilder() {
    return {.name = "half", .scenes = {{"HalfMenu", [](eng::Engine&) {}}, {"HalfPlay", {}}}};
}
eng::kit::Game noScenes() { return {.name = "empty"}; }
eng::kit::Game unnamed() {
    return {.name = "nameless", .scenes = {{"", [](eng::Engine&) {}}}};
}
eng::kit::Game takesHome() {
    return {.name = "greedy", .scenes = {{"HomeScreen", [](eng::Engine&) {}}}};
}
// Valid alone; it clashes when listed with another game that gives GoodMenu.
eng::kit::Game takesGood() {
    return {.name = "copycat", .scenes = {{"GoodMenu", [](eng::Engine&) {}}}};
}

TEST(Catalogue, ARegistrationThatCannotWorkStopsTheStartWithOneLine) {
    // GoodMenu has no builder here, yet the message expected below is the name clash: a game not
    // built yet may lack builders, but its scene names are already taken.
    app::GameSlot notBuiltGood{.notBuiltYet = {.name = "good", .scenes = {{"GoodMenu", {}}}}};
    struct Case {
        std::vector<app::GameSlot> games;
        std::string message;
    } cases[] = {
        {{{goodGame}, {noBuilder}}, "build list: game 'half': scene 'HalfPlay' has no builder"},
        {{{noScenes}}, "build list: game 'empty' has no scenes"},
        {{{unnamed}}, "build list: game 'nameless' has a scene without a name"},
        {{{takesHome}}, "build list: scene 'HomeScreen' is given by both game 'hub' and game 'greedy'"},
        {{{goodGame}, {takesGood}},
         "build list: scene 'GoodMenu' is given by both game 'good' and game 'copycat'"},
        {{notBuiltGood, {takesGood}},
         "build list: scene 'GoodMenu' is given by both game 'good' and game 'copycat'"},
    };
    for (const Case& c : cases) {
        // A fresh catalogue for each case, so that scenes added before one failure cannot clash in
        // the next.
        eng::SceneCatalogue catalogue;
        try {
            app::buildCatalogue(catalogue, c.games);
            ADD_FAILURE() << "no failure, expected: " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// Its card stays on the topics screen; opening it writes one line and leaves the screen and its music be.
TEST(Catalogue, AGameNotBuiltYetKeepsItsCardAndOpensNothing) {
    app::GameSlot later{
        .notBuiltYet = {.name = "later", .card = {"Later", ""}, .scenes = {{"LaterMenu", {}}}}};
    eng::SceneCatalogue catalogue;
    auto entries = app::buildCatalogue(catalogue, {{goodGame}, later});
    // Fatal, since entries[3] is read next. The order is HomeScreen, TopicsScreen, GoodMenu,
    // LaterMenu, GrownUpsCorner, SettingsScreen, which puts LaterMenu at 3.
    ASSERT_EQ(entries.size(), 6u) << "the hub's four, the game's menu and the one not built";
    EXPECT_FALSE(entries[3].built);
    EXPECT_EQ(catalogue.buildList(), (std::vector<std::string>{"HomeScreen", "TopicsScreen", "GoodMenu",
                                                               "GrownUpsCorner", "SettingsScreen"}));

    // The catalogue is moved into the app, so its build list has to be checked before this.
    eng::test::TestApp app(std::move(catalogue));
    ASSERT_TRUE(app.load("TopicsScreen"));
    // Takes the lines logged so far, leaving the comparison below with those that follow the tap.
    app.newLogLines();
    ASSERT_TRUE(app.tap("button:Menu.LoadLvlMenu:LaterMenu"));
    app.frames(1);
    EXPECT_EQ(app.scene(), "TopicsScreen");
    EXPECT_EQ(
        app.newLogLines(),
        std::vector<std::string>{"Scene 'LaterMenu' couldn't be loaded because it is not in the build list"});
    EXPECT_NE(app.node("tag:Music"), nullptr);
    EXPECT_TRUE(app.playing("hub_music"));
}

}  // namespace
