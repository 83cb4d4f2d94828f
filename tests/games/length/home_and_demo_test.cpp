// The game's home scene with its first-play rule, and the demonstration that leads into the play scene.

#include <gtest/gtest.h>

#include <string>

#include "games/length/length3_home_controller.h"
#include "games/length/length3_play_controller.h"
#include "tests/games/length/length_app.h"

namespace length::test {
namespace {

TEST(LengthHome, ArrivingStartsAFreshGameAndRunsTime) {
    LengthApp app;
    app.prefs().setInt("Length3_lives", 1);
    app.prefs().setInt("Length3_score", 6);
    app.prefs().setInt("Length3_highscore", 8);
    app.engine().time().setScale(0);
    ASSERT_TRUE(app.load("Length3_Home"));
    EXPECT_EQ(app.prefs().getInt("Length3_lives"), 3);
    EXPECT_EQ(app.prefs().getInt("Length3_score"), 0);
    EXPECT_EQ(app.prefs().getInt("Length3_highscore"), 8);
    EXPECT_EQ(app.engine().time().scale(), 1);
    EXPECT_EQ(app.text("Banner/Title"), "Measuring");
}

TEST(LengthHome, TheFirstPlayShowsTheDemonstrationAndLaterOnesGoStraightToPlay) {
    LengthApp app;
    ASSERT_TRUE(app.load("Length3_Home"));
    ASSERT_TRUE(app.tap("button:Length3_HomeController.Play"));
    EXPECT_EQ(app.scene(), "Length3_HowToPlay");
    EXPECT_EQ(app.prefs().getInt("Length3_PlayedBefore"), 1);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(app.load("Length3_Home"));
        ASSERT_TRUE(app.tap("button:Length3_HomeController.Play"));
        EXPECT_EQ(app.scene(), "Length3_Game");
    }
}

TEST(LengthHome, ItsOtherButtons) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case& c : {Case{"button:Length3_HomeController.HowToPlay", "Length3_HowToPlay"},
                          Case{"button:Length3_HomeController.Exit", "HomeScreen"}}) {
        LengthApp app;
        app.prefs().setInt("Length3_PlayedBefore", 1);
        ASSERT_TRUE(app.load("Length3_Home"));
        ASSERT_TRUE(app.tap(c.button));
        EXPECT_EQ(app.scene(), c.scene);
        EXPECT_EQ(app.prefs().getInt("Length3_PlayedBefore"), 1) << "only Play writes it";
    }
    LengthApp app;
    ASSERT_TRUE(app.load("Length3_Home"));
    ASSERT_TRUE(app.tap("button:Length3_Web.OpenWeb"));
    EXPECT_TRUE(app.urlOpened());
    EXPECT_EQ(app.scene(), "Length3_Home");
    EXPECT_EQ(app.prefs().getInt("Length3_PlayedBefore", -1), -1);
}

// Buttons act once per visit: a second press before the load happens changes nothing.
TEST(LengthHome, OnlyTheFirstButtonPressedCounts) {
    LengthApp app;
    ASSERT_TRUE(app.load("Length3_Home"));
    auto* home = static_cast<Length3_HomeController*>(app.engine().findBehaviour("Length3_HomeController"));
    ASSERT_TRUE(home);
    home->Play();
    home->Play();
    home->Exit();
    app.frames(1);
    EXPECT_EQ(app.scene(), "Length3_HowToPlay");
    EXPECT_EQ(app.prefs().getInt("Length3_PlayedBefore"), 1);
}

Length3_PlayController* show(LengthApp& app) {
    return static_cast<Length3_PlayController*>(app.engine().findBehaviour("Length3_PlayController"));
}

// The key rests for 6 s, slides at 8 units a second to its place on the ruler, and the play scene opens 9 s
// after the demonstration did.
TEST(LengthDemonstration, TheKeyMovesAfterSixSecondsAndPlayFollowsAtNine) {
    LengthApp app;
    app.engine().time().setScale(0);
    ASSERT_TRUE(app.load("Length3_HowToPlay"));
    EXPECT_EQ(app.engine().time().scale(), 1);
    Length3_PlayController* p = show(app);
    ASSERT_TRUE(p && p->obj);
    EXPECT_EQ(p->count, 1) << "Instruction runs at once";
    const eng::Vec3 home = p->obj->position();
    app.wait(5.9);
    EXPECT_EQ(p->count, 6);
    EXPECT_FALSE(p->objMove);
    EXPECT_EQ(p->obj->position(), home);
    app.wait(0.2);
    EXPECT_TRUE(p->objMove);
    const eng::Vec3 target{-6.81f, -3.4f, 0};
    const float way = (target - home).length();
    app.wait(0.5);
    // It set off at 6 s: 0.6 s of sliding so far.
    EXPECT_NEAR((target - p->obj->position()).length(), way - 8 * 0.6f, 8 / 60.0f * 2);
    app.wait(way / 8);
    EXPECT_NEAR(p->obj->position().x, target.x, 1e-4);
    EXPECT_NEAR(p->obj->position().y, target.y, 1e-4);
    app.wait(8.9 - 6.1 - 0.5 - way / 8);
    EXPECT_EQ(app.scene(), "Length3_HowToPlay");
    app.wait(0.2);
    EXPECT_EQ(app.scene(), "Length3_Game");
}

TEST(LengthDemonstration, SkipOpensThePlaySceneAtOnce) {
    LengthApp app;
    ASSERT_TRUE(app.load("Length3_HowToPlay"));
    app.wait(2);
    ASSERT_TRUE(app.tap("button:Length3_PlayController.SkipButton"));
    EXPECT_EQ(app.scene(), "Length3_Game");
}

// Outside the play scene the key can be dragged and laid on the ruler, but reports to nobody.
TEST(LengthDemonstration, TheKeyCanBeDraggedButReportsNothing) {
    LengthApp app;
    ASSERT_TRUE(app.load("Length3_HowToPlay"));
    app.newLogLines();
    ASSERT_TRUE(app.layOnRuler("Key"));
    EXPECT_NEAR(app.node("Key")->position().x, -6.8f, 1e-4);
    EXPECT_EQ(app.newLogLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace length::test
