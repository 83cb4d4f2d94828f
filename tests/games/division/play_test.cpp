// The play scene: the draw, the rows, the labels following the farms, the timer, the verdicts and their
// buttons, pause and the Back key, and the stored scores.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "games/division/scenes/field.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "tests/games/division/division_app.h"

namespace division::test {
namespace {

std::string emptyForm(int n, int m) {
    return std::to_string(n) + " \u00f7 " + std::to_string(m) + " =  \nRemainder =  ";
}

TEST(DivisionDraw, FarmsAndSheepAreDrawnInTheirRanges) {
    // The largest n each m allows: 9m, but never more than 30.
    const int largest[] = {18, 27, 30, 30, 30};
    for (int m = 2; m <= 6; ++m) {
        SCOPED_TRACE(m);
        DivisionApp app;
        ASSERT_TRUE(app.play(m, largest[m - 2]));
        EXPECT_EQ(app.lm()->maxi, largest[m - 2] + 1);
        EXPECT_EQ(app.tagged("Sheep"), largest[m - 2]);
        EXPECT_EQ(app.tagged("Farm"), 1);
        EXPECT_EQ(app.tagged("F" + std::to_string(m)), 1);
        EXPECT_EQ(app.tagged("F" + std::to_string(m + 1)), 0);
        // One more sheep than that, or fewer sheep than farms, cannot be drawn.
        app.engine().random().rig({double(largest[m - 2] + 1)});
        EXPECT_THROW(app.engine().random().range(m, app.lm()->maxi), eng::RigError);
        app.engine().random().rig({double(m - 1)});
        EXPECT_THROW(app.engine().random().range(m, app.lm()->maxi), eng::RigError);
    }
    // Left to chance, every draw lies in range.
    for (int seed = 0; seed < 40; ++seed) {
        DivisionApp app;
        app.engine().random().seed(uint64_t(seed));
        ASSERT_TRUE(app.load("SheepGameScene"));
        const int m = app.lm()->m, n = app.lm()->n;
        EXPECT_GE(m, 2);
        EXPECT_LE(m, 6);
        EXPECT_GE(n, m);
        EXPECT_LE(n, std::min(9 * m, 30));
    }
}

TEST(DivisionDraw, SheepStandInTwoRowsAndTheLabelsNameTheQuestion) {
    for (int n : {7, 8}) {
        SCOPED_TRACE(n);
        DivisionApp app;
        ASSERT_TRUE(app.play(2, n));
        std::vector<eng::Node*> sheep = app.engine().findAllWithTag("Sheep");
        ASSERT_EQ(int(sheep.size()), n);
        const eng::Vec3 pos1 = app.lm()->pos1, pos2 = app.lm()->pos2;
        EXPECT_FLOAT_EQ(pos1.z, field::kRow1Z);
        EXPECT_FLOAT_EQ(pos2.z, field::kRow2Z);
        for (int k = 0; k < n; ++k) {
            const bool first = k < n / 2;
            const int place = first ? k : k - n / 2;
            const eng::Vec3 want = (first ? pos1 : pos2) + eng::Vec3{0.22f * float(place), 0, 0};
            EXPECT_NEAR(sheep[size_t(k)]->position().x, want.x, 1e-4f) << k;
            EXPECT_NEAR(sheep[size_t(k)]->position().z, want.z, 1e-4f) << k;
        }
        EXPECT_EQ(app.text("@LevelManger.sheepText"), "Number Of Sheep: " + std::to_string(n));
        EXPECT_EQ(app.text("@LevelManger.farmText"), "Number Of Farms: 2");
        EXPECT_EQ(app.text("@LevelManger.sheepLeft"), "Sheep Left: " + std::to_string(n));
        EXPECT_EQ(app.text("@LevelManger.divText"), emptyForm(n, 2));
        app.frames(1);
        EXPECT_EQ(app.text("@LevelManger.timePointText"), "+ 3");
        EXPECT_EQ(app.engine().time().scale(), 1);
    }
}

// 7 sheep in 2 farms: solved as soon as the last sheep stands right, and unsolved again when one goes back.
TEST(DivisionPlay, TheDivisionLabelFollowsTheFarms) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 7));
    ASSERT_TRUE(app.pen(1));
    EXPECT_EQ(app.text("@LevelManger.sheepLeft"), "Sheep Left: 6");
    ASSERT_TRUE(app.pen(1));
    ASSERT_TRUE(app.pen(1));
    ASSERT_TRUE(app.pen(2));
    ASSERT_TRUE(app.pen(2));
    EXPECT_EQ(app.text("@LevelManger.divText"), emptyForm(7, 2));
    ASSERT_TRUE(app.pen(2));
    EXPECT_EQ(app.text("@LevelManger.divText"), "7 \u00f7 2 = 3\nRemainder = 1");
    EXPECT_TRUE(app.lm()->equal);
    ASSERT_TRUE(app.tap("tag:SheepEntered2"));
    app.frames(1);
    EXPECT_EQ(app.text("@LevelManger.divText"), emptyForm(7, 2));
    EXPECT_EQ(app.text("@LevelManger.sheepLeft"), "Sheep Left: 2");
    EXPECT_FALSE(app.lm()->equal);
}

TEST(DivisionPlay, NoRemainderShowsZeroAndUnevenFarmsOrEmptyOnesAreWrong) {
    DivisionApp app;
    ASSERT_TRUE(app.play(3, 9));
    ASSERT_TRUE(app.penEach(3));
    EXPECT_EQ(app.text("@LevelManger.divText"), "9 \u00f7 3 = 3\nRemainder = 0");
    ASSERT_TRUE(app.submit());
    EXPECT_TRUE(app.active("@LevelManger.correctScreen"));
    EXPECT_EQ(app.text("@LevelManger.correctDivision"), "9 \u00f7 3 = 3 \n With a remainder of  0");

    DivisionApp uneven;  // 2, 2 and 3: the total is right, the shares are not
    ASSERT_TRUE(uneven.play(3, 7));
    ASSERT_TRUE(uneven.penEach(2));
    ASSERT_TRUE(uneven.pen(3));
    ASSERT_TRUE(uneven.submit());
    EXPECT_TRUE(uneven.active("@LevelManger.incorrectScreen"));
    EXPECT_FALSE(uneven.lm()->equal);

    DivisionApp empty;
    ASSERT_TRUE(empty.play(2, 5));
    ASSERT_TRUE(empty.submit());
    EXPECT_TRUE(empty.active("@LevelManger.incorrectScreen"));
    EXPECT_EQ(empty.lm()->life, 2);
}

// A right answer earns the points left: 3, or 2 after one run-out, or 1 after two; the best score rises only
// once the running score reaches it.
TEST(DivisionPlay, ARightAnswerEarnsThePointsLeftOnTheTimer) {
    for (int runOuts : {0, 1, 2}) {
        SCOPED_TRACE(runOuts);
        DivisionApp app;
        ASSERT_TRUE(app.play(2, 4));
        app.prefs().setInt("SheepScore", 5);
        app.prefs().setInt("SheepHighscore", 7);
        for (int i = 0; i < runOuts; ++i) app.runOut();
        EXPECT_EQ(app.lm()->timePoint, 3 - runOuts);
        EXPECT_EQ(app.lm()->life, 3 - runOuts);
        ASSERT_TRUE(app.penEach(2));
        ASSERT_TRUE(app.submit());
        const int score = 5 + 3 - runOuts;
        EXPECT_EQ(app.prefs().getInt("SheepScore"), score);
        EXPECT_EQ(app.prefs().getInt("SheepHighscore"), score >= 7 ? score : 7);
        EXPECT_EQ(app.text("@LevelManger.correctS"), "Your Score: " + std::to_string(score));
        EXPECT_EQ(app.text("@LevelManger.correctHS"), "Highscore: " + std::to_string(score >= 7 ? score : 7));
        EXPECT_EQ(app.engine().time().scale(), 0);
    }
}

// A hand-edited store: the score stops at the top instead of wrapping round, and below 0 reads as 0.
TEST(DivisionPlay, StoredScoresAreKeptInRange) {
    struct Case {
        int score, best;
        std::string shownScore, shownBest;
    };
    for (const Case& c : {Case{INT_MAX, INT_MAX, "2147483647", "2147483647"},
                          Case{INT_MAX - 1, 3, "2147483647", "2147483647"}, Case{-4, INT_MIN, "3", "3"}}) {
        SCOPED_TRACE(c.score);
        DivisionApp app;
        ASSERT_TRUE(app.play(2, 4));
        app.prefs().setInt("SheepScore", c.score);
        app.prefs().setInt("SheepHighscore", c.best);
        ASSERT_TRUE(app.penEach(2));
        ASSERT_TRUE(app.submit());
        EXPECT_EQ(app.text("@LevelManger.correctS"), "Your Score: " + c.shownScore);
        EXPECT_EQ(app.text("@LevelManger.correctHS"), "Highscore: " + c.shownBest);
        EXPECT_EQ(std::to_string(app.prefs().getInt("SheepScore")), c.shownScore);
    }
}

TEST(DivisionPlay, NextAsksANewQuestionAndTheScoreCarriesOn) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 2));
    EXPECT_EQ(app.prefs().getInt("SheepScore", -1), 0);
    ASSERT_TRUE(app.penEach(1));
    ASSERT_TRUE(app.submit());
    ASSERT_TRUE(app.next(3, 4));
    EXPECT_EQ(app.lm()->life, 3);
    EXPECT_FLOAT_EQ(app.lm()->TimeLeft, 30 - 1.0f / 60);
    EXPECT_EQ(app.engine().time().scale(), 1);
    EXPECT_EQ(app.tagged("Sheep"), 4);
    ASSERT_TRUE(app.pen(1));
    ASSERT_TRUE(app.pen(2));
    ASSERT_TRUE(app.pen(3));
    EXPECT_EQ(app.tagged("SheepEntered3"), 1);
    ASSERT_TRUE(app.submit());
    EXPECT_TRUE(app.active("@LevelManger.correctScreen"));
    EXPECT_EQ(app.prefs().getInt("SheepScore"), 6);
    EXPECT_EQ(app.prefs().getInt("SheepHighscore"), 6);
}

TEST(DivisionPlay, AWrongAnswerOffersRetryWhileALifeIsLeftThenOnlyRestart) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 5));
    app.prefs().setInt("SheepScore", 4);
    ASSERT_TRUE(app.pen(1));
    app.wait(2);
    ASSERT_TRUE(app.submit());
    EXPECT_TRUE(app.active("@LevelManger.incorrectScreen"));
    EXPECT_EQ(app.text("@LevelManger.incorrectS"), "Your Score: 4");
    EXPECT_EQ(app.text("@LevelManger.incorrectHS"), "Highscore: 0");
    EXPECT_EQ(app.text("@LevelManger.incoCorrectDivision"), "5 \u00f7 2 = 2 \n With a remainder of  1");
    EXPECT_FALSE(app.active("@LevelManger.H1"));
    EXPECT_TRUE(app.active("@LevelManger.H2"));
    EXPECT_TRUE(app.active("@LevelManger.again"));
    EXPECT_FALSE(app.active("@LevelManger.restart"));
    const float timeLeft = app.lm()->TimeLeft;

    // Try again: the same question from its start; the timer and lives go on.
    ASSERT_TRUE(app.tap("button:LevelManger.Retry"));
    app.frames(1);
    EXPECT_FALSE(app.active("@LevelManger.incorrectScreen"));
    EXPECT_EQ(app.engine().time().scale(), 1);
    EXPECT_EQ(app.lm()->n, 5);
    EXPECT_EQ(app.tagged("Sheep"), 5);
    EXPECT_EQ(app.tagged("SheepEntered1"), 0);
    EXPECT_EQ(app.tagged("Farm"), 1);
    EXPECT_LT(app.lm()->TimeLeft, timeLeft);
    EXPECT_GT(app.lm()->TimeLeft, timeLeft - 0.2f);
    EXPECT_EQ(app.lm()->life, 2);

    ASSERT_TRUE(app.submit());
    ASSERT_TRUE(app.tap("button:LevelManger.Retry"));
    ASSERT_TRUE(app.submit());
    EXPECT_EQ(app.lm()->life, 0);
    EXPECT_FALSE(app.active("@LevelManger.H3"));
    EXPECT_FALSE(app.active("@LevelManger.again"));
    EXPECT_TRUE(app.active("@LevelManger.restart"));
    EXPECT_FALSE(app.node("button:LevelManger.Retry"));

    app.engine().random().rig({4, 9});
    ASSERT_TRUE(app.tap("button:LevelManger.Restart"));
    app.frames(1);
    EXPECT_EQ(app.prefs().getInt("SheepScore"), 0);
    EXPECT_EQ(app.lm()->m, 4);
    EXPECT_EQ(app.lm()->life, 3);
}

// Three run-outs judge the field at once, once: no life is left, so only the restart button is offered, and
// the frames after it take nothing more.
TEST(DivisionPlay, ThreeRunOutsJudgeTheFieldOnce) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 4));
    app.soundsStarted();
    app.runOut();
    EXPECT_EQ(app.soundsStarted(), std::vector<std::string>{"time_up"});
    EXPECT_FLOAT_EQ(app.lm()->TimerBar->fillAmount, app.lm()->TimeLeft / 30);
    EXPECT_EQ(app.text("@LevelManger.timePointText"), "+ 2");
    app.runOut();
    app.runOut();
    EXPECT_EQ(app.lm()->timePoint, 0);
    EXPECT_TRUE(app.active("@LevelManger.incorrectScreen"));
    EXPECT_EQ(app.lm()->life, -1);  // the third run-out took the last life, the wrong arrangement one more
    EXPECT_TRUE(app.active("@LevelManger.restart"));
    EXPECT_FALSE(app.active("@LevelManger.again"));
    EXPECT_EQ(app.engine().time().scale(), 0);
    app.wait(2);
    EXPECT_EQ(app.lm()->life, -1);
    EXPECT_EQ(app.prefs().getInt("SheepScore"), 0);
}

// Two wrong answers leave one life; the run-out that takes it ends the question there, as the third run-out
// does, instead of play going on with no heart shown.
TEST(DivisionPlay, ARunOutThatTakesTheLastLifeJudgesTheField) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 4));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(app.submit());
        ASSERT_TRUE(app.tap("button:LevelManger.Retry"));
    }
    ASSERT_EQ(app.lm()->life, 1);
    app.runOut();
    EXPECT_EQ(app.lm()->timePoint, 2);
    EXPECT_TRUE(app.active("@LevelManger.incorrectScreen"));
    EXPECT_TRUE(app.active("@LevelManger.restart"));
    EXPECT_FALSE(app.active("@LevelManger.again"));
    app.wait(1);
    EXPECT_EQ(app.lm()->life, -1);
}

TEST(DivisionPlay, ThreeRunOutsWithTheRightArrangementScoreNothing) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 2));
    ASSERT_TRUE(app.penEach(1));
    for (int i = 0; i < 3; ++i) app.runOut();
    EXPECT_TRUE(app.active("@LevelManger.correctScreen"));
    EXPECT_EQ(app.prefs().getInt("SheepScore"), 0);
    app.wait(1);
    EXPECT_EQ(app.prefs().getInt("SheepScore"), 0);
}

TEST(DivisionPlay, PauseByButtonOrBackAndNothingBehindAPanelTakesPresses) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 4));
    ASSERT_TRUE(app.tap("button:LevelManger.Pause"));
    EXPECT_TRUE(app.active("@LevelManger.pauseScreen"));
    EXPECT_EQ(app.engine().time().scale(), 0);
    const float left = app.lm()->TimeLeft;
    app.wait(1);
    EXPECT_FLOAT_EQ(app.lm()->TimeLeft, left);
    // The sheep under the shade hear nothing; Submit does nothing while paused.
    app.soundsStarted();
    app.tapAt(app.screenOf(app.node("tag:Sheep")->position()));
    EXPECT_TRUE(app.soundsStarted().empty());
    app.lm()->Submit();
    EXPECT_FALSE(app.active("@LevelManger.incorrectScreen"));
    EXPECT_EQ(app.lm()->life, 3);
    app.key(eng::Key::Back);
    EXPECT_FALSE(app.active("@LevelManger.pauseScreen"));
    EXPECT_EQ(app.engine().time().scale(), 1);
    app.key(eng::Key::Back);
    EXPECT_TRUE(app.active("@LevelManger.pauseScreen"));
    ASSERT_TRUE(app.tap("button:LevelManger.Resume"));
    EXPECT_EQ(app.engine().time().scale(), 1);

    // Behind a verdict the Back key, Pause and a second Submit do nothing.
    ASSERT_TRUE(app.submit());
    EXPECT_EQ(app.lm()->life, 2);
    app.key(eng::Key::Back);
    EXPECT_FALSE(app.active("@LevelManger.pauseScreen"));
    app.lm()->Pause();
    EXPECT_FALSE(app.active("@LevelManger.pauseScreen"));
    app.lm()->Submit();
    EXPECT_EQ(app.lm()->life, 2);
    EXPECT_EQ(app.engine().time().scale(), 0);
}

// A run-out that falls due while a panel is up waits for play to go on: it costs no life behind a verdict,
// and the third one, due in the frame the Back key pauses, still judges the field once play resumes.
TEST(DivisionPlay, ARunOutDueBehindAPanelWaitsForPlay) {
    {
        DivisionApp app;
        ASSERT_TRUE(app.play(2, 2));
        ASSERT_TRUE(app.penEach(1));
        app.lm()->TimeLeft = 0;
        app.lm()->Submit();
        app.frames(3);
        EXPECT_TRUE(app.active("@LevelManger.correctScreen"));
        EXPECT_EQ(app.lm()->life, 3);
        EXPECT_EQ(app.lm()->timePoint, 3);
    }
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 4));
    app.runOut();
    app.runOut();
    ASSERT_EQ(app.lm()->timePoint, 1);
    app.lm()->TimeLeft = 0;
    app.key(eng::Key::Back);
    app.frames(3);
    EXPECT_TRUE(app.active("@LevelManger.pauseScreen"));
    EXPECT_EQ(app.lm()->timePoint, 1);
    EXPECT_EQ(app.lm()->life, 1);
    app.key(eng::Key::Back);
    app.frames(2);
    EXPECT_EQ(app.lm()->timePoint, 0);
    EXPECT_TRUE(app.active("@LevelManger.incorrectScreen"));
    EXPECT_TRUE(app.active("@LevelManger.restart"));
}

// The sheep outside are counted when Submit runs, not a frame late.
TEST(DivisionPlay, SubmitCountsTheSheepAsTheyStandWhenItRuns) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 3));
    ASSERT_TRUE(app.penEach(1));
    app.node("tag:Sheep")->setTag("SheepEntered1");  // a third sheep penned this very frame
    app.lm()->Submit();
    EXPECT_TRUE(app.active("@LevelManger.incorrectScreen"));
}

TEST(DivisionPlay, TheMenuButtonOfThePauseScreenGoesBackToTheMenu) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 4));
    ASSERT_TRUE(app.tap("button:LevelManger.Pause"));
    ASSERT_TRUE(app.tap("PauseScreen/Panel/MenuButton"));
    app.frames(1);
    EXPECT_EQ(app.scene(), "SheepMainMenu");
    EXPECT_EQ(app.engine().time().scale(), 1);
    EXPECT_FALSE(app.prefs().has("bgAudio"));
}

}  // namespace
}  // namespace division::test
