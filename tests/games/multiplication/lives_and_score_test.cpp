// Lives, the end of the game, the score and the swing's pace.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/animation_player.h"
#include "platform/core/engine.h"
#include "tests/games/multiplication/mul_app.h"

namespace multiplication::test {
namespace {

int count(const std::vector<std::string>& v, const std::string& what) {
    return int(std::count(v.begin(), v.end(), what));
}

TEST(MulLives, ThreeWrongLandingsEmptyTheBarAndEndTheGame) {
    MulApp app;
    ASSERT_TRUE(app.play());
    MulControllerScriptLvl2* cs = app.controller();
    eng::Node* panel = cs->gameoverPanel;
    EXPECT_FLOAT_EQ(app.lifeFill(), 1);
    EXPECT_FALSE(panel->activeSelf());

    // Each wrong landing takes a third of the bar: 1 to 2/3, then 2/3 to 1/3. The third landing is
    // handled apart below, since it ends the game.
    const float expected[] = {2 / 3.0f, 1 / 3.0f};
    for (float fill : expected) {
        app.dropInto(app.wrongPlace());
        // The fill is read a moment after the landing, not at once, which gives the bar time to
        // reach its new value. The longer wait below carries the test on to the next question,
        // whose boxes dropInto needs.
        app.wait(0.15);
        EXPECT_NEAR(app.lifeFill(), fill, 1e-4);
        EXPECT_FALSE(panel->activeSelf());
        app.wait(3.8);
        ASSERT_EQ(cs->currentOptions.size(), 3u) << "a new question after a first or second wrong landing";
    }

    // The result is dropped on purpose: the call empties the record, so the next one returns just
    // the sounds of the last landing.
    app.soundsStarted();
    // Kept so that the checks after the end can show that no new character has replaced this one.
    eng::Node* last = app.character();
    app.dropInto(app.wrongPlace());
    std::vector<std::string> sounds = app.soundsStarted();
    EXPECT_EQ(app.scoreManager()->wrongCount, 3);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(count(sounds, "game_over"), 1);
    EXPECT_EQ(count(sounds, "wrong"), 0) << "the game-over sound instead";
    EXPECT_FALSE(cs->thumbsDownImg->activeSelf());
    app.wait(0.15);
    EXPECT_NEAR(app.lifeFill(), 0, 1e-4);
    // Together with the 0.15 s above this makes 1.05 s, just past the panel's growth of 1 s.
    app.wait(0.9);
    EXPECT_NEAR(panel->localScale().x, 1, 1e-4) << "the panel has grown in over 1 s";

    // No next question, and presses are ignored.
    app.wait(5);
    EXPECT_EQ(app.character(), last);
    EXPECT_TRUE(cs->isForceApplied);
    EXPECT_FALSE(cs->thumbsDownImg->activeSelf());
    app.key(eng::Key::Space);
    app.tapAt({960, 300});
    EXPECT_EQ(app.character(), last);
    EXPECT_EQ(app.engine().findAllWithTag("correct").size(), 1u) << "the last boxes stay";
}

TEST(MulLives, AFourthWrongLandingChangesNothing) {
    MulApp app;
    ASSERT_TRUE(app.play());
    for (int i = 0; i < 3; ++i) {
        // Calling ReduceLife directly costs a life without a flight, so the test depends on the
        // score manager alone.
        app.scoreManager()->ReduceLife();
        app.wait(0.15);
    }
    app.wait(1);
    app.soundsStarted();
    app.scoreManager()->ReduceLife();
    app.wait(0.5);
    // The count itself is not capped: it goes on to 4 while the bar stays at 0 and the game-over
    // sound is not repeated.
    EXPECT_EQ(app.scoreManager()->wrongCount, 4);
    EXPECT_NEAR(app.lifeFill(), 0, 1e-4);
    EXPECT_EQ(count(app.soundsStarted(), "game_over"), 0);
}

TEST(MulLives, TheBarStepsByOneOverNoofLives) {
    MulApp app;
    ASSERT_TRUE(app.play());
    app.scoreManager()->noofLives = 4;
    for (float fill : {0.75f, 0.5f}) {
        app.scoreManager()->ReduceLife();
        app.wait(0.15);
        EXPECT_NEAR(app.lifeFill(), fill, 1e-4);
    }
    // With four lives the bar would still hold a quarter here, yet the game ends: the end hangs on
    // the third wrong landing, not on an empty bar or on noofLives.
    app.scoreManager()->ReduceLife();
    EXPECT_TRUE(app.controller()->gameoverPanel->activeSelf())
        << "the third wrong landing ends it all the same";
}

TEST(MulScore, EveryThirdPointQuickensTheSwingUpToFifty) {
    struct Case {
        int score;
        float rate;
    };
    MulApp app;
    ASSERT_TRUE(app.play());
    MulScoreManagerLvl2* sm = app.scoreManager();
    int score = 0;
    // The rate is 20 plus 2 for each full three points, capped at 50. A score of 44 has 14 full
    // threes, giving 48; 45 has 15, giving 50; 48 would give 52 and stays at 50.
    for (const Case& c : {Case{1, 20}, Case{2, 20}, Case{3, 22}, Case{5, 22}, Case{6, 24}, Case{44, 48},
                          Case{45, 50}, Case{48, 50}, Case{60, 50}}) {
        // The score carries over from case to case, so the cases must stand in rising order.
        while (score < c.score) {
            sm->UpdateScore();
            ++score;
        }
        EXPECT_EQ(sm->ShooterAnim->frameRate, c.rate) << "score " << c.score;
        EXPECT_EQ(app.text("@MulScoreManagerLvl2.Scoretext"), std::to_string(c.score));
    }
}

// The angle the swing shows `seconds` from now.
float angleAfter(MulApp& app, double seconds) {
    app.wait(seconds);
    return app.character()->eulerAngles().z;
}

TEST(MulScore, TheSwingsPaceFollowsTheClipsFrameRate) {
    struct Case {
        int points;
        double period;  // 40 frames
    };
    // A swing is 40 frames of the clip: 40 / 20 gives 2 s at the start, and 40 / 50 gives 0.8 s
    // once 45 points have brought the rate to its cap.
    for (const Case& c : {Case{0, 2.0}, Case{45, 0.8}}) {
        MulApp app;
        ASSERT_TRUE(app.play());
        for (int i = 0; i < c.points; ++i) app.scoreManager()->UpdateScore();
        app.wait(0.3);
        float a = app.character()->eulerAngles().z;
        EXPECT_NEAR(angleAfter(app, c.period), a, 0.5) << "one whole swing at " << c.points << " points";
        // The call above has already moved the app on by one whole swing, so this half swing
        // starts from angle a again. The difference rules out a swing that stands still or runs
        // twice as fast, both of which would pass the check above. Wrapping keeps a step across 0
        // degrees from looking like a turn of nearly 360.
        EXPECT_GT(std::fabs(eng::wrapDegrees(angleAfter(app, c.period / 2) - a)), 1) << c.points << " points";
    }
}

TEST(MulScore, TheSwingRateStartsAtTwentyInEveryScene) {
    MulApp app;
    ASSERT_TRUE(app.play());
    // Nine points are three steps of 2, so 26. The reload must bring the rate back to 20 along
    // with the score.
    for (int i = 0; i < 9; ++i) app.scoreManager()->UpdateScore();
    EXPECT_EQ(app.scoreManager()->ShooterAnim->frameRate, 26);
    ASSERT_TRUE(app.load("MulLevel2"));
    EXPECT_EQ(app.scoreManager()->ShooterAnim->frameRate, 20);
    EXPECT_EQ(app.text("@MulScoreManagerLvl2.Scoretext"), "0");
}

}  // namespace
}  // namespace multiplication::test
