// Moving between the game's scenes, home and out of the app.

#include <gtest/gtest.h>

#include <string>

#include "games/multiplication/load_scene_script2.h"
#include "platform/core/engine.h"
#include "tests/games/multiplication/mul_app.h"

namespace multiplication::test {
namespace {

// Numbers 0 to 3 each have a scene of their own. The other numbers tried, one of them negative,
// fall back to the game's menu.
TEST(MulSceneLoading, TheGamesOwnNumbersPickTheScene) {
    struct Case {
        int number;
        const char* scene;
    };
    for (const Case& c :
         {Case{0, "HomeScreen"}, Case{1, "MulMainMenu"}, Case{2, "MulLevel2"}, Case{3, "MulLevel3"},
          Case{7, "MulMainMenu"}, Case{-1, "MulMainMenu"}, Case{4, "MulMainMenu"}}) {
        MulApp app;
        ASSERT_TRUE(app.load("MulMainMenu"));
        // Time is stopped beforehand so that the check for a scale of 1 proves that LoadScene set
        // it running, whatever the number.
        app.engine().time().setScale(0);
        // The behaviour is looked up by its name and comes back as a base pointer, so the cast
        // relies on that name matching the type. A failed lookup stays null through the cast and
        // is caught by the next check.
        auto* loader = static_cast<LoadSceneScript2*>(app.engine().findBehaviour("LoadSceneScript2"));
        ASSERT_TRUE(loader);
        loader->LoadScene(c.number);
        // The scene is read after one more frame, which lets the requested load take effect.
        app.frames(1);
        EXPECT_EQ(app.scene(), c.scene) << "LoadScene(" << c.number << ")";
        EXPECT_EQ(app.engine().time().scale(), 1) << "LoadScene(" << c.number << ")";
    }
}

TEST(MulSceneLoading, TheMenusControls) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case& c : {Case{"PlayButton", "MulLevel2"}, Case{"HarderButton", "MulLevel3"},
                          Case{"HomeButton", "HomeScreen"}}) {
        MulApp app;
        ASSERT_TRUE(app.load("MulMainMenu"));
        app.soundsStarted();
        ASSERT_TRUE(app.tap(c.button));
        EXPECT_EQ(app.scene(), c.scene) << c.button;
    }
    // A new app is needed because the loop's apps have left the menu. The website control is tried
    // before the quit control, so the quit request can first be shown to be absent.
    MulApp app;
    ASSERT_TRUE(app.load("MulMainMenu"));
    ASSERT_TRUE(app.tap("WebsiteButton"));
    EXPECT_TRUE(app.urlOpened());
    EXPECT_FALSE(app.quitRequested());
    ASSERT_TRUE(app.tap("QuitButton"));
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(app.scene(), "MulMainMenu");
}

TEST(MulSceneLoading, LeavingAPausedPlaySceneArrivesRunning) {
    struct Case {
        const char* button;
        const char* scene;
    };
    // The full paths matter: the pause and game-over panels both hold a RestartButton, so the bare
    // name would not say which one is meant.
    for (const Case& c : {Case{"PausePanel/Card/RestartButton", "MulLevel2"},
                          Case{"PausePanel/Card/MenuButton", "MulMainMenu"},
                          Case{"PausePanel/Card/HomeButton", "HomeScreen"}}) {
        MulApp app;
        ASSERT_TRUE(app.play());
        app.launchAt(30);
        ASSERT_TRUE(app.tap("PauseButton"));
        // Without this check a pause that failed would let the test pass for the wrong reason,
        // since the scale would be 1 all along.
        ASSERT_EQ(app.engine().time().scale(), 0);
        ASSERT_TRUE(app.tap(c.button));
        EXPECT_EQ(app.scene(), c.scene) << c.button;
        EXPECT_EQ(app.engine().time().scale(), 1) << c.button;
    }
}

TEST(MulSceneLoading, PlayingAgainStartsAFreshGame) {
    MulApp app;
    ASSERT_TRUE(app.play("MulLevel3"));
    for (int i = 0; i < 3; ++i) {
        app.dropInto(app.wrongPlace());
        // The wait brings the next question after the first two landings, so wrongPlace() reads
        // new boxes each time round. After the third it gives the game-over panel time to grow in.
        app.wait(3.9);
    }
    ASSERT_TRUE(app.active("GameOverPanel"));
    ASSERT_TRUE(app.tap("GameOverPanel/Card/RestartButton"));
    EXPECT_EQ(app.scene(), "MulLevel3");
    // The count, the bar and the panels must all be back at their starting state, as the reload is
    // expected to keep nothing of the lost game.
    EXPECT_EQ(app.scoreManager()->wrongCount, 0);
    EXPECT_FLOAT_EQ(app.lifeFill(), 1);
    EXPECT_FALSE(app.active("GameOverPanel"));
    EXPECT_TRUE(app.active("StartPanel")) << "it waits for Play again";
    EXPECT_EQ(app.character(), nullptr);

    ASSERT_TRUE(app.tap("button:MulControllerScriptLvl2.OnclickPlay"));
    // Values from 11 belong to MulLevel3's templates, so the restarted game still draws from the
    // harder set.
    EXPECT_GE(app.controller()->characterValue, 11);
    ASSERT_TRUE(app.tap("PauseButton"));
    ASSERT_TRUE(app.tap("PausePanel/Card/MenuButton"));
    EXPECT_EQ(app.scene(), "MulMainMenu");
}

TEST(MulSceneLoading, ThePlayControlStartsTheVoiceOverAndHidesTheStartPanel) {
    MulApp app;
    ASSERT_TRUE(app.load("MulLevel2"));
    // Empties the record of anything started while loading, so the two sounds counted below come
    // from the tap alone.
    app.soundsStarted();
    ASSERT_TRUE(app.tap("button:MulControllerScriptLvl2.OnclickPlay"));
    auto sounds = app.soundsStarted();
    // The size is asserted before the entries are indexed. The order shows that the Play handler
    // starts the voice before the click is heard.
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "instruction");
    EXPECT_EQ(sounds[1], "click");
    EXPECT_TRUE(app.playing("instruction")) << "the click plays over the voice";
    EXPECT_FALSE(app.active("StartPanel"));
    // Voice and effects share the sound manager's own source, so the first effect cuts the voice short.
    SoundManager2* sm = SoundManager2::sm;
    EXPECT_EQ(sm->asc.get(), sm->voiceSrc.get());
    // Unlike the click, this effect goes through PlaySound on the shared source, so the voice must
    // be silent a frame later.
    sm->PlaySound(sm->level1Sounds.bouncesound);
    app.frames(1);
    EXPECT_FALSE(app.playing("instruction"));
}

}  // namespace
}  // namespace multiplication::test
