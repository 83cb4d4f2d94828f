// The hub's rules that need more than the hub: a game menu to open, and a time scale a game left at 0.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/hub/hub_scenes.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/ui/rect.h"
#include "tests/harness/harness.h"

namespace {

using eng::test::TestApp;

// The hub's own scenes and a stand-in game menu with a way home.
eng::SceneCatalogue hubWithOneGame() {
    eng::SceneCatalogue c;
    hub::registerScenes(c, {{"Fractions", "app/art/topic_fractions.svg", "EQFrMM"}});
    c.add("EQFrMM", [](eng::Engine& e) { e.createNode("GameMenu"); });
    c.setBuildList({"HomeScreen", "TopicsScreen", "EQFrMM"});
    return c;
}

TEST(Hub, OpeningAGameStopsTheMusicAndHomeStartsItAfresh) {
    TestApp app(hubWithOneGame());
    ASSERT_TRUE(app.start());
    app.tap("button:Menu.Play");
    app.soundsStarted();

    ASSERT_TRUE(app.tap("button:Menu.LoadLvlMenu:EQFrMM"));
    app.frames(1);
    EXPECT_EQ(app.scene(), "EQFrMM");
    EXPECT_EQ(app.node("tag:Music"), nullptr);
    EXPECT_FALSE(app.playing("hub_music"));

    app.engine().scenes().load("HomeScreen");
    app.frames(1);
    EXPECT_EQ(app.scene(), "HomeScreen");
    EXPECT_NE(app.node("tag:Music"), nullptr);
    EXPECT_EQ(app.soundsStarted(), std::vector<std::string>{"hub_music"});
    EXPECT_TRUE(app.playing("hub_music"));
}

TEST(Hub, LoadLvlMenuWithNoMusicNodeOnlyLoads) {
    TestApp app(hubWithOneGame());
    ASSERT_TRUE(app.load("TopicsScreen"));
    app.engine().destroy(app.node("tag:Music"));
    app.frames(1);
    ASSERT_EQ(app.node("tag:Music"), nullptr);
    app.newLogLines();

    ASSERT_TRUE(app.tap("button:Menu.LoadLvlMenu:EQFrMM"));
    app.frames(1);
    EXPECT_EQ(app.scene(), "EQFrMM");
    EXPECT_TRUE(app.newLogLines().empty());
}

TEST(Hub, ArrivingHomeWithTheGamePausedLeavesItPausedAndTheButtonsWork) {
    TestApp app(hubWithOneGame());
    ASSERT_TRUE(app.load("EQFrMM"));
    app.engine().time().setScale(0);
    app.engine().scenes().load(0);
    app.frames(1);
    ASSERT_EQ(app.scene(), "HomeScreen");
    EXPECT_FLOAT_EQ(app.engine().time().scale(), 0);
    EXPECT_FALSE(app.active("ClosePanel"));

    ASSERT_TRUE(app.tap("button:Menu.Close"));
    EXPECT_TRUE(app.active("ClosePanel"));
    ASSERT_TRUE(app.tap("button:Menu.no"));
    ASSERT_TRUE(app.tap("button:Menu.Play"));
    app.frames(1);
    EXPECT_EQ(app.scene(), "TopicsScreen");
    EXPECT_FLOAT_EQ(app.engine().time().scale(), 0);
}

TEST(Hub, TheBackKeyDoesNothingOnTheHub) {
    TestApp app(hubWithOneGame());
    ASSERT_TRUE(app.load("TopicsScreen"));
    app.key(eng::Key::Back);
    app.frames(2);
    EXPECT_EQ(app.scene(), "TopicsScreen");
    EXPECT_FALSE(app.quitRequested());
}

// A topics card whose menu the build list never has (a game not built into this app) writes one line and
// leaves the screen and its music as they were. The card opens a made-up menu, so the check holds whichever
// games are built.
TEST(Hub, ACardWhoseMenuIsNotInTheBuildListLeavesTheTopicsScreenAsItWas) {
    eng::SceneCatalogue c;
    hub::registerScenes(c, {{"Bee maze", "app/art/topic_fractions.svg", "BeeMazeMenu"}});
    c.setBuildList({"HomeScreen", "TopicsScreen"});
    TestApp app(std::move(c));
    ASSERT_TRUE(app.load("TopicsScreen"));
    app.newLogLines();

    ASSERT_TRUE(app.tap("button:Menu.LoadLvlMenu:BeeMazeMenu"));
    app.frames(1);
    EXPECT_EQ(app.scene(), "TopicsScreen");
    EXPECT_EQ(app.newLogLines(),
              std::vector<std::string>{
                  "Scene 'BeeMazeMenu' couldn't be loaded because it is not in the build list"});
    EXPECT_EQ(app.engine().findAllWithTag("Music").size(), 1u);
    EXPECT_TRUE(app.playing("hub_music"));
}

// However many games there are, each card lies whole in the view under the title, none on another, and a tap
// opens its game; eight make two rows of four at full size.
TEST(Hub, TheTopicsGridFitsItsCards) {
    for (int count : {1, 5, 8, 9, 13}) {
        std::vector<hub::Topic> topics;
        for (int i = 0; i < count; ++i)
            topics.push_back(
                {"Game " + std::to_string(i), "app/art/topic_fractions.svg", "Menu" + std::to_string(i)});
        eng::SceneCatalogue c;
        hub::registerScenes(c, topics);
        for (const hub::Topic& t : topics) c.add(t.opens, [](eng::Engine&) {});
        std::vector<std::string> list = {"HomeScreen", "TopicsScreen"};
        for (const hub::Topic& t : topics) list.push_back(t.opens);
        c.setBuildList(list);
        TestApp app(std::move(c));
        ASSERT_TRUE(app.load("TopicsScreen"));

        const eng::ui::Bounds view = app.node("Background")->get<eng::ui::Rect>()->screenRect();
        const eng::ui::Bounds title = app.node("Title")->get<eng::ui::Rect>()->screenRect();
        std::vector<eng::ui::Bounds> cards;
        for (const hub::Topic& t : topics) {
            eng::ui::Bounds r =
                app.node("button:Menu.LoadLvlMenu:" + t.opens)->get<eng::ui::Rect>()->screenRect();
            EXPECT_TRUE(view.contains(r.min) && view.contains(r.max)) << count << " cards: " << t.title;
            EXPECT_LT(r.max.y, title.min.y) << count << " cards: " << t.title;
            for (const eng::ui::Bounds& o : cards)
                EXPECT_FALSE(r.min.x < o.max.x && o.min.x < r.max.x && r.min.y < o.max.y && o.min.y < r.max.y)
                    << count << " cards: " << t.title << " lies on another";
            cards.push_back(r);
        }
        if (count == 8) {
            EXPECT_FLOAT_EQ(cards[0].width() / view.width(), 400.0f / 1920);
            EXPECT_FLOAT_EQ(cards[3].min.y, cards[0].min.y) << "four in the first row";
            EXPECT_LT(cards[4].max.y, cards[0].min.y) << "the fifth begins the second";
        }
        ASSERT_TRUE(app.tap("button:Menu.LoadLvlMenu:" + topics.back().opens));
        app.frames(1);
        EXPECT_EQ(app.scene(), topics.back().opens) << count << " cards";
    }
}

}  // namespace

namespace {

// The stored sound setting sets the master volume as the app starts, and --mute silences the run whatever
// it says, without storing anything; also when the first scene's data comes a few frames later.
TEST(HubSettings, TheSoundSettingAndMuteSetTheVolumeAtTheStart) {
    struct Case {
        std::optional<int> stored;
        bool mute;
        float volume;
        bool dataLate = false;
    };
    for (Case c : {Case{std::nullopt, false, 1}, Case{0, false, 0}, Case{1, false, 1}, Case{1, true, 0},
                   Case{std::nullopt, true, 0}, Case{1, true, 0, true}, Case{0, false, 0, true}}) {
        eng::AppOptions options;
        options.mute = c.mute;
        eng::SceneCatalogue catalogue = hubWithOneGame();
        auto in = std::make_shared<bool>(!c.dataLate);
        catalogue.setDataGate([in](std::string_view) { return *in; });
        TestApp app(std::move(catalogue), options);
        if (c.stored) app.prefs().setInt("HubSound", *c.stored);
        ASSERT_TRUE(app.start());
        if (c.dataLate) {
            app.frames(2);
            ASSERT_EQ(app.scene(), "");
            *in = true;
            app.frames(1);
            ASSERT_EQ(app.scene(), "HomeScreen");
        }
        EXPECT_EQ(app.fieldValue("Audio.masterVolume"), eng::Value(c.volume)) << c.mute;
        EXPECT_EQ(app.prefs().has("HubSound"), c.stored.has_value());
        // Leaving home and coming back does not touch it again: a game's own sound switch would hold.
        app.engine().system<eng::Audio>().setMasterVolume(1 - c.volume);
        app.load("TopicsScreen");
        EXPECT_EQ(app.fieldValue("Audio.masterVolume"), eng::Value(1 - c.volume));
    }
}

}  // namespace
