// What follows a submit or a run-out timer: the time bonus, lives, the game-over screen, the best score,
// pause and restart.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/services/preferences.h"
#include "tests/games/placevalue/pv_app.h"
#include "tests/services/temp_dir.h"

namespace placevalue::test {
namespace {

// Plays whole rounds on the headless play scene and checks what follows each one. A test opens a
// question with a rigged target, builds a number or lets the clock run, and then reads the
// controller's fields, the texts on screen, the stored best score and the engine's time scale. An
// outcome lasts 2 s before the next target is drawn, so a test that cares about that target rigs
// it before waiting. Pause and game over both stop time by setting the scale to 0, which also
// holds back the queued question.
float timeScale(PvApp& app) { return app.engine().time().scale(); }

// One row of the bonus table: with this many seconds on the clock, the label offers `offer` and a
// right answer pays `points`.
struct Band {
    float timeLeft;
    int points;
    const char* offer;
};

TEST(PvBonus, TheThreeBandsMeetAt25And15SecondsLeft) {
    // Each limit belongs to the lower band: 25.01 still pays 3 but 25 pays 2, and 15.01 pays 2 but
    // 15 pays 1.
    const Band bands[] = {{35, 3, "+3"},     {25.01f, 3, "+3"}, {25, 2, "+2"},
                          {15.01f, 2, "+2"}, {15, 1, "+1"},     {0.02f, 1, "+1"}};
    for (const Band& b : bands) {
        PvApp app;
        ASSERT_TRUE(app.openQuestion(234));
        GameController* gc = app.gc();
        app.build(2, 3, 4);
        // Hold the clock where the band is read: the offer shown, then the points paid at that time.
        gc->GameStarted = false;
        gc->TimeLeft = b.timeLeft;
        // The label is refreshed by a frame, and with the question marked as not started that
        // frame takes nothing off the clock.
        app.frames(1);
        EXPECT_EQ(app.text("timepoint"), b.offer) << b.timeLeft;
        // Points are paid only while a question is open. Submit is called directly, with no frame
        // in between, because even a hundredth of a second would carry 25.01 into the band below.
        gc->GameStarted = true;
        gc->Submit();
        EXPECT_EQ(gc->mainscore, b.points) << b.timeLeft;
        EXPECT_EQ(app.text("MainScore"), std::to_string(b.points));
    }
}

TEST(PvBonus, TheOfferStepsDownAsTheTimerRuns) {
    PvApp app;
    ASSERT_TRUE(app.openQuestion(500));
    // 35 - 9.9 leaves 25.1 s, just inside the first band. The later waits bring the clock to 24.9,
    // 15.1 and 14.9, so both limits are approached from each side.
    app.wait(9.9);
    EXPECT_EQ(app.text("timepoint"), "+3");
    EXPECT_NEAR(app.gc()->TimerBar->fillAmount, 25.1f / 35, 1e-3);
    app.wait(0.2);
    EXPECT_EQ(app.text("timepoint"), "+2");
    app.wait(9.8);
    EXPECT_EQ(app.text("timepoint"), "+2");
    app.wait(0.2);
    EXPECT_EQ(app.text("timepoint"), "+1");
}

TEST(PvTimeout, ARunOutTimerCostsExactlyOneLife) {
    PvApp app;
    ASSERT_TRUE(app.openQuestion(500));
    GameController* gc = app.gc();
    // Reading the list empties it, so the check further down sees only sounds started from here
    // on.
    app.soundsStarted();
    app.wait(34.95);
    EXPECT_TRUE(gc->GameStarted);
    EXPECT_EQ(gc->lives, 3);
    // Rigged before the clock runs out at 35 s, so that the question following the time-out draws
    // 600.
    app.engine().random().rig({600});
    app.wait(0.1);
    EXPECT_EQ(app.text("Board/Number"), "Time's Up");
    EXPECT_FALSE(app.active("Board/NumText"));
    EXPECT_EQ(gc->lives, 2);
    EXPECT_TRUE(gc->onetime);
    const float lastFill = gc->TimerBar->fillAmount;
    // The clock is now 36.85 s past the opening, still inside the 2 s outcome. The last wait of
    // 0.2 s takes it to 37.05, just past the end.
    app.wait(1.8);
    EXPECT_EQ(gc->lives, 2) << "however many frames pass";
    EXPECT_EQ(app.soundsStarted(), std::vector<std::string>{"wrong"});
    EXPECT_FLOAT_EQ(gc->TimerBar->fillAmount, lastFill) << "the bar keeps its last fill";
    app.submit();
    EXPECT_EQ(gc->lives, 2) << "a submit after the time-out does nothing";
    app.wait(0.2);
    EXPECT_EQ(app.text("Board/Number"), "600");
    EXPECT_TRUE(gc->GameStarted);
    EXPECT_FALSE(gc->onetime);
    // The tolerance covers the few frames already played of the new question: 34.95 / 35 is about
    // 0.999.
    EXPECT_NEAR(gc->TimerBar->fillAmount, 1, 0.01);
}

TEST(PvOutcome, ASubmitDuringTheOutcomeNeitherScoresNorCostsAgain) {
    PvApp app;
    ASSERT_TRUE(app.openQuestion(300));
    GameController* gc = app.gc();
    app.build(3, 0, 0);
    app.submit();
    app.submit();
    // If this tap counted, the total would be 301 and the submit after it would be wrong and cost
    // a life. Score, lives and total together show that neither had an effect.
    app.tap("button:GameController.once");
    app.submit();
    EXPECT_EQ(gc->mainscore, 3);
    EXPECT_EQ(gc->lives, 3);
    EXPECT_EQ(app.text("Total"), "300") << "taps while no question is open change nothing on screen";

    app.engine().random().rig({400});
    app.wait(2.0);
    // Nothing is built for 400, so the first of these submits costs a life. The other two fall
    // within its outcome and must cost nothing, which leaves 2 lives and not 0.
    app.submit();
    app.submit();
    app.submit();
    EXPECT_EQ(gc->lives, 2);
    EXPECT_EQ(gc->mainscore, 3);
}

TEST(PvGameOver, TheThirdLossShowsTheScoresAndStopsTime) {
    PvApp app;
    app.prefs().setInt("HighScore", 12);
    ASSERT_TRUE(app.openQuestion(123));
    GameController* gc = app.gc();
    app.build(1, 2, 3);
    app.submit();
    app.engine().random().rig({456});
    app.wait(2.0);
    // Each call submits an empty answer and waits for the question it names: lives go from 3 to 2
    // with 789 next, then to 1 with 321 next.
    app.loseALife(789);
    app.loseALife(321);
    ASSERT_EQ(gc->lives, 1);
    // The last life is lost by hand, with 1 against 321, because the helper would also wait 2 s
    // and the screen is to be checked right after the loss.
    app.tap("button:GameController.once");
    app.submit();
    EXPECT_EQ(gc->lives, 0);
    app.frames(1);
    EXPECT_TRUE(app.active("GameOverScreen"));
    EXPECT_EQ(app.text("GameOverScreen/Card/GameOverScore"), "Score:3");
    EXPECT_EQ(app.text("GameOverScreen/Card/HighScore"), "HighScore:12");
    EXPECT_FLOAT_EQ(timeScale(app), 0);
    EXPECT_FALSE(app.active("ButtonCanvas"));
    EXPECT_FALSE(app.active("PlayDisplay"));
    EXPECT_FALSE(app.active("Life1"));
    EXPECT_FALSE(gc->isScheduled("StartGame")) << "the question the last outcome queued is dropped";
}

TEST(PvGameOver, ItHoldsPauseAndResumeDoNothingAndASecondGameOverIsHarmless) {
    PvApp app;
    ASSERT_TRUE(app.openQuestion(200));
    GameController* gc = app.gc();
    for (int i = 0; i < 3; ++i) app.loseALife();
    app.frames(1);
    ASSERT_TRUE(app.active("GameOverScreen"));
    app.soundsStarted();
    // Snapshots of the store and the last target, so that a second game over that writes again or
    // draws a new question shows up below.
    const auto stored = app.prefs().entries();
    const int last = gc->num;

    gc->Resume();
    EXPECT_FLOAT_EQ(timeScale(app), 0);
    EXPECT_FALSE(app.active("ButtonCanvas"));
    gc->PauseGame();
    EXPECT_FALSE(app.active("PauseScreen"));
    gc->GameOver();
    app.wait(5);
    EXPECT_TRUE(app.active("GameOverScreen"));
    EXPECT_EQ(gc->num, last) << "no next question";
    EXPECT_TRUE(app.soundsStarted().empty());
    EXPECT_EQ(app.prefs().entries(), stored);

    // Even with time running again, nothing was left queued.
    app.engine().time().setScale(1);
    app.wait(3);
    EXPECT_EQ(gc->num, last);
    EXPECT_FALSE(gc->GameStarted);
}

TEST(PvGameOver, RestartPlaysAgainFromThreeLivesAndAZeroScore) {
    PvApp app;
    ASSERT_TRUE(app.openQuestion(250));
    app.build(2, 5, 0);
    app.submit();
    app.wait(2);
    for (int i = 0; i < 3; ++i) app.loseALife();
    app.frames(1);
    ASSERT_TRUE(app.active("GameOverScreen"));

    ASSERT_TRUE(app.tap("GameOverScreen/Card/RestartButton"));
    EXPECT_EQ(app.scene(), "PV2Game");
    EXPECT_FLOAT_EQ(timeScale(app), 1);
    // Fetched after the tap because the restart loads the scene again, and its controller starts
    // with fresh lives and score. The best score of 3 comes back from the preferences.
    GameController* gc = app.gc();
    EXPECT_EQ(gc->lives, 3);
    EXPECT_EQ(gc->mainscore, 0);
    EXPECT_EQ(gc->Highsc, 3) << "the best score is read back";
    EXPECT_EQ(app.text("MainScore"), "0");
    EXPECT_FALSE(app.active("GameOverScreen"));
    app.wait(2);
    EXPECT_TRUE(gc->GameStarted);
}

// Both controls are tapped while time stands at scale 0, so the scale read afterwards shows what
// the scene they lead to does with it.
TEST(PvGameOver, ItsOtherControlsLeaveWithoutTouchingTheTimeScale) {
    for (const char* control : {"HomeButton", "HowToPlayButton"}) {
        PvApp app;
        ASSERT_TRUE(app.openQuestion(200));
        for (int i = 0; i < 3; ++i) app.loseALife();
        app.frames(1);
        ASSERT_TRUE(app.tap(std::string("GameOverScreen/Card/") + control));
        if (std::string(control) == "HomeButton") {
            EXPECT_EQ(app.scene(), "PV2Home");
            EXPECT_FLOAT_EQ(timeScale(app), 0) << "the home scene leaves it as it finds it";
        } else {
            EXPECT_EQ(app.scene(), "PV2HowToPlay");
            EXPECT_FLOAT_EQ(timeScale(app), 1) << "the tutorial sets it back";
        }
    }
}

TEST(PvBest, ANewBestIsStoredAtTheRightAnswerAndALowerScoreLeavesIt) {
    PvApp app;
    app.prefs().setInt("HighScore", 4);
    ASSERT_TRUE(app.openQuestion(101));
    // Answered at once, so it pays the full 3 points. The second right answer brings the total to
    // 6, the first value above the stored 4.
    app.build(1, 0, 1);
    app.submit();
    EXPECT_EQ(app.prefs().getInt("HighScore"), 4) << "3 does not beat 4";
    app.engine().random().rig({102});
    app.wait(2);
    app.build(1, 0, 2);
    app.submit();
    EXPECT_EQ(app.prefs().getInt("HighScore"), 6) << "written at once, not at game over";
    EXPECT_EQ(app.gc()->Highsc, 6);
}

// A hand-edited store: a best score below 0 reads as 0, so the first right answer beats it.
TEST(PvBest, AStoredBestBelowZeroReadsAsZero) {
    for (int stored : {-1, INT_MIN}) {
        PvApp app;
        app.prefs().setInt("HighScore", stored);
        ASSERT_TRUE(app.openQuestion(101));
        EXPECT_EQ(app.gc()->Highsc, 0) << stored;
        app.build(1, 0, 1);
        app.submit();
        EXPECT_EQ(app.prefs().getInt("HighScore"), 3) << stored;
    }
}

TEST(PvBest, TheBestScoreSurvivesACrashAndARestart) {
    eng::test::TempDir dir;
    const auto file = dir / "prefs";
    {
        PvApp app;
        // The store is opened before the scene loads, so that the best score is read from and
        // written to this file.
        app.prefs().open(file);
        ASSERT_TRUE(app.openQuestion(777));
        app.build(7, 7, 7);
        app.submit();
        // No orderly end: another process reads the file while this one is still in the middle of play.
        eng::Log log;
        // A second reader of the same file while the first app is still alive: it can find 3 only
        // if the score was written out when the answer was given.
        eng::Preferences after(log);
        after.open(file);
        EXPECT_EQ(after.getInt("HighScore"), 3);
    }
    PvApp again;
    again.prefs().open(file);
    ASSERT_TRUE(again.openQuestion(500));
    // This run ends with no points of its own, so the 3 on the game-over screen can come only from
    // the file.
    for (int i = 0; i < 3; ++i) again.loseALife();
    again.frames(1);
    EXPECT_EQ(again.text("GameOverScreen/Card/HighScore"), "HighScore:3");
}

TEST(PvPause, PauseFreezesTheTimerAndTheQueuedQuestion) {
    PvApp app;
    ASSERT_TRUE(app.openQuestion(640));
    GameController* gc = app.gc();
    app.wait(5);
    ASSERT_TRUE(app.tap("button:GameController.PauseGame"));
    EXPECT_TRUE(app.active("PauseScreen"));
    EXPECT_FALSE(app.active("ButtonCanvas"));
    EXPECT_FALSE(app.active("PlayDisplay"));
    EXPECT_FLOAT_EQ(timeScale(app), 0);
    const float left = gc->TimeLeft;
    // After 5 s of play 30 s are left, so a clock that ran on during this pause would reach its
    // end.
    app.wait(30);
    EXPECT_FLOAT_EQ(gc->TimeLeft, left);
    ASSERT_TRUE(app.tap("button:GameController.Resume"));
    EXPECT_FLOAT_EQ(timeScale(app), 1);
    EXPECT_TRUE(app.active("ButtonCanvas"));
    EXPECT_FALSE(app.active("PauseScreen"));

    // Paused during an outcome, the next question waits too.
    app.tap("button:GameController.once");
    app.submit();
    // Half of the 2 s outcome passes before the pause. The 10 s spent paused do not count, so
    // after Resume 0.95 s makes 1.95 and the last 0.1 s makes 2.05, when 650 appears.
    app.wait(1);
    app.tap("button:GameController.PauseGame");
    app.engine().random().rig({650});
    app.wait(10);
    EXPECT_EQ(app.text("Board/Number"), "Wrong");
    app.tap("button:GameController.Resume");
    app.wait(0.95);
    EXPECT_EQ(app.text("Board/Number"), "Wrong");
    app.wait(0.1);
    EXPECT_EQ(app.text("Board/Number"), "650");
}

}  // namespace
}  // namespace placevalue::test
