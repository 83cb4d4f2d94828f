// The 10-second step timer: what a right tap earns by the whole seconds left, the life a run-out costs, the
// question that stays, the timer that stands still through a snake attack, and the life bar.

#include <gtest/gtest.h>

#include <cmath>

#include "games/skipcounting/touch_script.h"
#include "platform/core/engine.h"
#include "tests/games/skipcounting/sc_app.h"

namespace skipcounting::test {
namespace {

// One frame of the test app at 60 frames a second, which the checks below subtract exactly.
constexpr float kFrame = 1.0f / 60;

// Holds the timer at `left` seconds for the next frame's reading.
void setTimeLeft(ScApp& app, float left) {
    // The frame that runs next takes one step off before the value is read, so asking for 9.5 sets
    // about 9.517 and the game sees 9.5.
    app.game()->TimeLeft = left + kFrame;
    app.frames(1);
}

struct Pay {
    float left;
    int points;
};

TEST(ScTimer, ARightTapEarnsByTheWholeSecondsLeft) {
    // The points are the whole seconds halved, rounded down, plus one: 8.1 gives 8 / 2 + 1 = 5 and
    // 7.9 gives 7 / 2 + 1 = 4. The values sit on both sides of each such step. Nothing below 1 s
    // is listed, since that second earns nothing.
    const Pay pays[] = {{9.5f, 5}, {8.1f, 5}, {7.9f, 4}, {6.1f, 4}, {5.9f, 3}, {4.1f, 3},
                        {3.9f, 2}, {2.1f, 2}, {1.9f, 1}, {1.5f, 1}, {1.05f, 1}};
    for (const Pay& p : pays) {
        // A new app for each row, so the score starts at 0 and equals the points of the single
        // tap.
        ScApp app;
        ASSERT_TRUE(app.play(30));
        setTimeLeft(app, p.left);
        EXPECT_EQ(app.score()->addScore, p.points) << p.left;
        app.tap("22");
        EXPECT_EQ(app.score()->score, p.points) << p.left;
        EXPECT_EQ(app.text("@ScoreManagerfrogGame.Scoretext"), std::to_string(p.points));
        EXPECT_NEAR(app.game()->TimeLeft, 10 - 2 * kFrame, 1e-4)
            << "a right tap starts the timer again (the tap took two frames)";
    }
}

TEST(ScTimer, InTheLastSecondTheLifeIsAlreadyGoneAndARightTapEarnsNothing) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    setTimeLeft(app, 1.5f);
    EXPECT_TRUE(app.game()->invokeOnce);
    // Falling below one second takes the life and drops invokeOnce to false, so the later reading
    // at 0.5 s finds the loss already charged.
    setTimeLeft(app, 0.9f);
    EXPECT_EQ(app.score()->wrongCount, 1);
    EXPECT_EQ(app.score()->addScore, 0);
    EXPECT_FALSE(app.game()->invokeOnce);
    setTimeLeft(app, 0.5f);
    EXPECT_EQ(app.score()->wrongCount, 1) << "one life per run-out";
    app.tap("22");
    EXPECT_EQ(app.score()->score, 0);
    EXPECT_EQ(TouchScript::value, 22) << "the step itself counts";
}

TEST(ScTimer, ARunOutCostsOneLifeAndStartsAgainOnTheSameQuestion) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    ControllerScriptfrog* game = app.game();
    // The waits add up around the two events of a 10 s round. After 8.95 s some 1.05 s are left
    // and no life is lost; after 9.05 s the last second has begun; after 9.95 s about 0.05 s are
    // left; after 10.05 s the bar is full again.
    app.wait(8.95);
    EXPECT_EQ(app.score()->wrongCount, 0);
    app.wait(0.1);
    EXPECT_EQ(app.score()->wrongCount, 1);
    app.wait(0.9);
    EXPECT_LT(game->TimeLeft, 0.1f);
    app.wait(0.1);
    EXPECT_GT(game->TimeLeft, 9.9f) << "the bar fills again on the frame it runs out";
    EXPECT_EQ(app.score()->wrongCount, 1);
    EXPECT_EQ(game->currTargetPos, 30);
    EXPECT_EQ(game->jumpvalue, 2);
    EXPECT_EQ(app.text("@ControllerScriptfrog.snakeText"), "Start from: 22 Reach 30 in jumps of 2");
    app.tap("22");
    EXPECT_EQ(app.score()->wrongCount, 1);
    EXPECT_EQ(TouchScript::value, 22);
}

TEST(ScTimer, TheTimerAndTheCirclingStandStillThroughAnAttack) {
    // The wrong leaf 40 is tapped either as the first step or after a good hop to 22. The second
    // case adds a jump back, and the timer waits for that as well.
    for (bool firstTap : {true, false}) {
        ScApp app;
        ASSERT_TRUE(app.play(30));
        if (!firstTap) app.hop(22);
        app.tap("40");
        ControllerScriptfrog* game = app.game();
        // Both readings are taken after the tap, because the tap itself runs frames that would
        // otherwise count as movement.
        const float left = game->TimeLeft;
        const eng::Vec3 snakeAt = game->snake->position();
        app.wait(1.4);
        EXPECT_FLOAT_EQ(game->TimeLeft, left);
        EXPECT_NEAR((game->snake->position() - snakeAt).length(), 0, 1e-4)
            << "no circling before the snake goes";
        app.wait(4.0);
        EXPECT_FLOAT_EQ(game->TimeLeft, left);
        app.wait(0.2);  // 5.6 s: a fresh frog, and the timer starts again at 10 s
        if (firstTap) {
            EXPECT_TRUE(game->changetimerflag);
            EXPECT_LT(game->TimeLeft, 10);
            EXPECT_GT(game->TimeLeft, 9.8f);
        } else {
            EXPECT_FLOAT_EQ(game->TimeLeft, 10) << "still frozen until the jump back";
            // That makes 6.6 s since the tap. With more than 9.8 s still left, the count began
            // less than 0.2 s ago.
            app.wait(1.0);
            EXPECT_TRUE(game->changetimerflag);
            EXPECT_GT(game->TimeLeft, 9.8f);
        }
    }
}

TEST(ScLives, TwoLossesWithinHalfASecondLeaveTheBarAtTheLivesLeft) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    setTimeLeft(app, 1.5f);
    setTimeLeft(app, 0.9f);  // the timer's loss
    ASSERT_EQ(app.score()->wrongCount, 1);
    app.wait(0.2);
    app.tap("40");  // and a wrong leaf's, while the bar still falls
    ASSERT_EQ(app.score()->wrongCount, 2);
    // The bar must aim at the lives left, not at its fill of the moment minus a third: a second
    // loss at a fill of 0.87 would then end at 0.53 instead of 1/3.
    app.wait(0.6);
    EXPECT_NEAR(app.score()->lifeBarImage->fillAmount, 1.0f / 3, 1e-4);
    // The second look catches an earlier fall that is still running and would pull the bar away
    // from 1/3.
    app.wait(2);
    EXPECT_NEAR(app.score()->lifeBarImage->fillAmount, 1.0f / 3, 1e-4);
}

TEST(ScLives, TheBarLosesAThirdALifeAndAFourthLossChangesNothing) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    ScoreManagerfrogGame* score = app.score();
    const float fills[] = {2.0f / 3, 1.0f / 3, 0};
    for (int k = 0; k < 3; ++k) {
        // Called directly, without the timer. The whole test lasts about 2.9 s, well short of the
        // timer's own loss at 9 s, so the count comes from these calls alone.
        score->ReduceLife();
        app.wait(0.6);
        EXPECT_NEAR(score->lifeBarImage->fillAmount, fills[k], 1e-4) << k;
        EXPECT_EQ(app.game()->isGameOver, k == 2) << k;
    }
    app.wait(0.5);
    EXPECT_NEAR(app.node("GameOverPanel")->localScale().x, 1, 1e-4);
    // Half size serves as a marker: the panel had grown to 1, and another game over would show as
    // a change from 0.5. The loss itself is still counted, so wrongCount reaches 4.
    app.node("GameOverPanel")->setLocalScale({0.5f, 0.5f, 0.5f});
    score->ReduceLife();
    app.wait(0.6);
    EXPECT_EQ(score->wrongCount, 4);
    EXPECT_NEAR(app.node("GameOverPanel")->localScale().x, 0.5f, 1e-4) << "no second game over";
    EXPECT_NEAR(score->lifeBarImage->fillAmount, 0, 1e-4);
}

}  // namespace
}  // namespace skipcounting::test
