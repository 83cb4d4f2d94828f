// The hub's rules that need more than the hub: a game menu to open, and a time scale a game left at 0.

#include <gtest/gtest.h>

#include "app/hub/hub_scenes.h"
#include "platform/core/engine.h"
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

}  // namespace
