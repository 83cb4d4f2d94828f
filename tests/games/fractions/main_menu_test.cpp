// The fractions menu and its scene switcher: which number loads which scene, and the time scale it leaves.

#include <gtest/gtest.h>

#include <string>

#include "games/fractions/main_menu_script.h"
#include "tests/games/fractions/fractions_app.h"

namespace {

using eng::test::TestApp;

// The behaviour is found by its name and the cast is unchecked, so the name and the type here must
// stay in step. Call it only while a scene holding the menu is loaded.
fractions::MainMenuScript* menu(TestApp& app) {
    return static_cast<fractions::MainMenuScript*>(app.engine().findBehaviour("MainMenuScript"));
}

TEST(FractionsMenu, FirstRunSetsFullSpeed) {
    TestApp app(fractions::test::catalogue());
    // Starts from a stopped clock, so the scale of 1 afterwards must come from loading the menu.
    app.engine().time().setScale(0);
    ASSERT_TRUE(app.load("EQFrMM"));
    EXPECT_FLOAT_EQ(app.engine().time().scale(), 1);
}

TEST(FractionsMenu, TheCardsOpenTheLevelsAndHomeGoesHome) {
    const struct {
        int number;
        const char* scene;
    } cases[] = {{1, "EQFr1"}, {0, "HomeScreen"}};
    // Each case gets its own app, because the press leaves the menu scene.
    for (auto c : cases) {
        SCOPED_TRACE(c.scene);
        TestApp app(fractions::test::catalogue());
        ASSERT_TRUE(app.load("EQFrMM"));
        // 0.3 is neither stopped nor full speed, so finding 1 after the press shows that the
        // switch set it.
        app.engine().time().setScale(0.3f);
        ASSERT_TRUE(app.tap("button:MainMenuScript.LoadScene:" + std::to_string(c.number)));
        // The scene is checked only after a frame has run, which gives the requested load its
        // chance to happen.
        app.frames(1);
        EXPECT_EQ(app.scene(), c.scene);
        EXPECT_FLOAT_EQ(app.engine().time().scale(), 1);
    }
}

TEST(FractionsMenu, FourReturnsToTheMenuFromAFractionsScene) {
    TestApp app(fractions::test::catalogue());
    ASSERT_TRUE(app.load("EQFrMM"));
    ASSERT_TRUE(app.tap("button:MainMenuScript.LoadScene:1"));
    app.frames(1);
    ASSERT_EQ(app.scene(), "EQFr1");
    // The switcher is put on a new node in the level itself, so the call starts from EQFr1 and not
    // from the menu.
    app.engine().createNode("BackToMenu")->add<fractions::MainMenuScript>()->LoadScene(4);
    app.frames(1);
    EXPECT_EQ(app.scene(), "EQFrMM");
}

TEST(FractionsMenu, NumbersOutsideTheMenuOnlySetFullSpeed) {
    for (int number : {5, -1}) {
        SCOPED_TRACE(number);
        TestApp app(fractions::test::catalogue());
        ASSERT_TRUE(app.load("EQFrMM"));
        app.engine().time().setScale(0);
        // Empties the log first, so the check at the end sees only lines written from LoadScene
        // onwards.
        app.newLogLines();
        ASSERT_TRUE(app.engine().run(*menu(app), "LoadScene", number));
        // Checked before the frames run, as a pending load would show here; the two frames then
        // confirm that the scene stays.
        EXPECT_FALSE(app.engine().scenes().loadPending());
        app.frames(2);
        EXPECT_EQ(app.scene(), "EQFrMM");
        EXPECT_FLOAT_EQ(app.engine().time().scale(), 1);
        EXPECT_TRUE(app.newLogLines().empty());
    }
}

TEST(FractionsMenu, QuitGameQuits) {
    TestApp app(fractions::test::catalogue());
    ASSERT_TRUE(app.load("EQFrMM"));
    // Calls the method directly, so this covers the quit request but not a button that leads to
    // it.
    menu(app)->QuitGame();
    EXPECT_TRUE(app.quitRequested());
}

}  // namespace
