// The game's scene loader, behind its menu's and panels' buttons, and the menu's spinning flower.

#include <gtest/gtest.h>

#include <cmath>

#include "games/skipcounting/load_scene_script.h"
#include "games/skipcounting/rotation_script.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "tests/games/skipcounting/sc_app.h"

namespace skipcounting::test {
namespace {

TEST(ScLoader, EachNumberLoadsItsSceneWithTheTimeRunning) {
    // Besides 0 and 2, the numbers tried here, 3 and -1 among them, all lead to the level.
    const std::pair<int, const char*> loads[] = {
        {0, "HomeScreen"}, {1, "SCLevel2"}, {2, "SCMainMenuScene"}, {3, "SCLevel2"}, {-1, "SCLevel2"}};
    for (const auto& [number, scene] : loads) {
        ScApp app;
        ASSERT_TRUE(app.load("SCLevel2"));
        // Stops the time as the pause does, so the check below shows that loading sets it running
        // again.
        app.engine().time().setScale(0);
        app.node("@LoadSceneScript")->get<LoadSceneScript>()->LoadScene(number);
        // A frame is run before the scene's name is read, so that the load has taken effect.
        app.frames(1);
        EXPECT_EQ(app.scene(), scene) << number;
        EXPECT_FLOAT_EQ(app.engine().time().scale(), 1) << number;
    }
}

TEST(ScLoader, TheMenuPlaysGoesHomeAndOpensTheWebsite) {
    ScApp app;
    ASSERT_TRUE(app.load("SCMainMenuScene"));
    app.tap("button:LoadSceneScript.DorlunSite");
    EXPECT_TRUE(app.urlOpened());
    app.tap("button:LoadSceneScript.LoadScene:1");
    EXPECT_EQ(app.scene(), "SCLevel2");
    // The tap before has left the menu, so it is loaded again before its next button is tried.
    ASSERT_TRUE(app.load("SCMainMenuScene"));
    app.tap("button:LoadSceneScript.LoadScene:0");
    EXPECT_EQ(app.scene(), "HomeScreen");
    EXPECT_FALSE(app.quitRequested());
    ASSERT_TRUE(app.load("SCMainMenuScene"));
    app.node("@LoadSceneScript")->get<LoadSceneScript>()->QuitApplication();
    EXPECT_TRUE(app.quitRequested());
}

TEST(ScLoader, ThePausePanelHoldsTheGameAndItsButtonsLeave) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    app.tap("PauseButton");
    EXPECT_FLOAT_EQ(app.engine().time().scale(), 0);
    EXPECT_TRUE(app.active("PausePanel"));
    const float left = app.game()->TimeLeft;
    // At a time scale of 0 these two seconds must not take anything off TimeLeft.
    app.wait(2);
    EXPECT_FLOAT_EQ(app.game()->TimeLeft, left);
    app.tap("PausePanel/Panel/ResumeButton");
    EXPECT_FLOAT_EQ(app.engine().time().scale(), 1);
    EXPECT_FALSE(app.active("PausePanel"));
    // Paused a second time, because leaving through the menu button must also restore the time
    // scale; otherwise the menu would open with its time standing still.
    app.tap("PauseButton");
    app.tap("PausePanel/Panel/MenuButton");
    EXPECT_EQ(app.scene(), "SCMainMenuScene");
    EXPECT_FLOAT_EQ(app.engine().time().scale(), 1);
}

TEST(ScSpin, TheMenuFlowerTurnsCounterClockwiseAtItsSpeed) {
    ScApp app;
    ASSERT_TRUE(app.load("SCMainMenuScene"));
    eng::Node* flower = app.node("@RotationScript");
    ASSERT_NE(flower, nullptr);
    const float speed = flower->get<RotationScript>()->speed;
    EXPECT_GT(speed, 0);
    const float before = flower->localEulerAngles().z;
    app.wait(1);
    // Adding 360 before the remainder handles a turn through zero: from 355 to 5 degrees gives 5 -
    // 355 + 360 = 10.
    EXPECT_NEAR(std::fmod(flower->localEulerAngles().z - before + 360, 360), speed, 0.05);
    app.engine().time().setScale(0);
    app.wait(1);
    // Still measured from the angle before the first second, so the same result means that the
    // paused second added no turn.
    EXPECT_NEAR(std::fmod(flower->localEulerAngles().z - before + 360, 360), speed, 0.05) << "paused";
    EXPECT_FLOAT_EQ(RotationScript().speed, 10) << "the default speed";
}

}  // namespace
}  // namespace skipcounting::test
