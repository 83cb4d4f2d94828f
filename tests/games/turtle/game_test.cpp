// Speed-ups, the third miss and its game over, pause, playing once per load, and the scene loader.

#include <gtest/gtest.h>

#include <algorithm>

#include "games/turtle/turt_load_scene_script.h"
#include "platform/core/engine.h"
#include "tests/games/turtle/turt_app.h"

namespace turtle::test {
namespace {

// Compares whole strings, so "wrong" never counts a longer clip name or log line that merely
// contains it.
int count(const std::vector<std::string>& v, const std::string& what) {
    return int(std::count(v.begin(), v.end(), what));
}

// The cases must rise, because points are only ever added and each case carries on from the last.
// A score of 4 leaves the base speed, 5 adds 0.3, 10 adds 0.6 and 20 adds 1.2; 25 and 30 still
// stand at 1.2, so a fifth step adds nothing.
TEST(TurtSpeed, FivePointsAtATimeSpeedTheTemplatesUpFourTimes) {
    struct Case {
        int score;
        float gain;  // over the base speed
    };
    TurtApp app;
    ASSERT_TRUE(app.play());
    // Each gain is measured from the template's own base speed, so the two templates need not be
    // equally fast.
    const float base0 = app.templateSpeed(0), base12 = app.templateSpeed(12);
    const float onScreen = app.walker()->speed;
    int score = 0;
    for (const Case& c : {Case{4, 0}, Case{5, 0.3f}, Case{9, 0.3f}, Case{10, 0.6f}, Case{15, 0.9f},
                          Case{20, 1.2f}, Case{24, 1.2f}, Case{25, 1.2f}, Case{30, 1.2f}}) {
        // From the case of 10 to the case of 15 this runs five times. The points go in one by one,
        // so no step of five is jumped over.
        while (score < c.score) {
            app.scores()->IncreaseScore();
            ++score;
        }
        EXPECT_NEAR(app.templateSpeed(0), base0 + c.gain, 1e-4) << "score " << c.score;
        EXPECT_NEAR(app.templateSpeed(12), base12 + c.gain, 1e-4) << "score " << c.score;
        EXPECT_EQ(app.text("@ScoreManagerScript.ScoreText"), std::to_string(c.score));
    }
    EXPECT_FLOAT_EQ(app.walker()->speed, onScreen) << "the creature on screen keeps its speed";
    app.controller()->SpawnRandomTortoise();
    // rndmNo is read after the spawn, so it is the index of the template the new creature was
    // drawn from, and the creature must have taken over that template's raised speed.
    EXPECT_NEAR(app.walker()->speed, app.templateSpeed(app.controller()->rndmNo), 1e-4);

    // A new game starts at the base speed.
    ASSERT_TRUE(app.load("TurtLevel1"));
    // After the load the accessors reach the new scene's scripts. Had the old templates or the old
    // score lived on, this would be 1.2 too high.
    EXPECT_NEAR(app.templateSpeed(0), base0, 1e-4);
    EXPECT_EQ(app.text("@ScoreManagerScript.ScoreText"), "0");
}

TEST(TurtSpeed, ACreatureCrawlsAlongItsLeftAtItsSpeed) {
    TurtApp app;
    ASSERT_TRUE(app.play());
    eng::Ref<eng::Node> c = app.creature();
    const eng::Vec3 from = c->position();
    app.wait(1);
    // Left is towards smaller x, so the start minus the present place is positive, and over one
    // second it equals the speed in world units. The camera's zoom does not matter, as these are
    // world positions.
    EXPECT_NEAR(from.x - c->position().x, app.walker()->speed, 0.02f);
    EXPECT_NEAR(c->position().y, from.y, 1e-4);
    app.scores()->IncreaseScore();
    // The name boxes carry a CharacterScript as well, so the script that moves creatures must
    // leave these nodes where they are.
    for (eng::Node* b : {app.box(0), app.box(3)}) {
        const eng::Vec3 at = b->position();
        app.frames(5);
        EXPECT_NEAR(eng::distance(b->position(), at), 0, 1e-3) << "name boxes stay put";
    }
}

TEST(TurtGameOver, TheThirdMissEndsTheGame) {
    TurtApp app;
    ASSERT_TRUE(app.playAndSettle());
    TurtControllerScript* cs = app.controller();
    for (int miss = 1; miss <= 2; ++miss) {
        ASSERT_TRUE(app.tapName(app.wrongName()));
        // The miss is counted by the time 2.1 s have passed. The longer wait at the end of the
        // loop then covers the zoom of the creature that follows, so the next tap finds the boxes
        // back in their place.
        app.wait(2.1);
        ASSERT_EQ(app.scores()->wrongCount, miss);
        EXPECT_FALSE(cs->gameOverPanel->activeSelf());
        app.wait(kZoomOver);
    }
    eng::Ref<eng::Node> last = app.creature();
    // Both calls empty what has gathered so far. Without them the "wrong" sounds of the first two
    // misses would be counted against the third.
    app.soundsStarted();
    app.newLogLines();
    ASSERT_TRUE(app.tapName(app.wrongName()));
    std::vector<std::string> lines = app.newLogLines();
    EXPECT_EQ(count(lines, "game over"), 1);
    EXPECT_EQ(count(app.soundsStarted(), "wrong"), 0) << "no wrong sound at the third miss";
    EXPECT_TRUE(cs->gameOverPanel->activeSelf());
    EXPECT_FALSE(cs->pauseButton->activeSelf());
    EXPECT_FLOAT_EQ(last->get<CharacterScript>()->speed, 0);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(app.boxTakesTaps(k));
    app.wait(1.05);
    EXPECT_NEAR(cs->gameOverPanel->localScale().x, 1, 1e-3) << "the panel grows in over 1 s";
    // This game had three misses and no right answer, so the three stars stay at scale 0 although
    // the panel around them has grown to 1.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(app.scores()->stars[size_t(i)]->localScale().x, 0, 1e-4);

    // No next creature, no crawl sound and no more of its repeats, and the time scale stays 1.
    app.wait(5);
    EXPECT_EQ(app.creature(), nullptr) << "the last one shrank away and none followed";
    // The list was last emptied right after the tap, so this covers the whole 6.05 s since the
    // third miss. The next line asks something else: whether a crawl started earlier is still
    // sounding.
    EXPECT_EQ(count(app.soundsStarted(), "crawl"), 0);
    EXPECT_FALSE(app.playing("crawl"));
    EXPECT_FLOAT_EQ(app.engine().time().scale(), 1);
    EXPECT_TRUE(app.active("button:TurtLoadSceneScript.LoadScene:1"));
}

TEST(TurtGameOver, AThirdMissByTheWaterEndsItWithNoCreatureAfter) {
    TurtApp app;
    ASSERT_TRUE(app.playAndSettle());
    // Set by hand so that a single touch is the third miss. This reaches the game over through the
    // collision and not through a tapped name.
    app.scores()->wrongCount = 2;
    eng::Ref<eng::Node> last = app.creature();
    app.soundsStarted();
    // The creature is put on the border itself, so the test need not wait for it to crawl the
    // whole lane.
    app.touch(last, "BorderNotAnswered");
    EXPECT_EQ(app.scores()->wrongCount, 3);
    EXPECT_TRUE(app.controller()->gameOverPanel->activeSelf());
    EXPECT_TRUE(app.controller()->isGameOver);
    app.wait(3);
    EXPECT_EQ(app.creature(), nullptr) << "the last one is gone and none follows";
    EXPECT_EQ(count(app.soundsStarted(), "wrong"), 0);
}

TEST(TurtGameOver, BoxesAndCreaturesTakeNoTapsAfterIt) {
    TurtApp app;
    ASSERT_TRUE(app.playAndSettle());
    eng::Ref<eng::Node> c = app.creature();
    const std::string right = app.rightName();
    // Called directly, with no miss before it, so score and wrongCount both stand at 0 and a
    // single tap that still counted would show below.
    app.controller()->GameOver();
    app.wait(1.1);
    // The panel covers the whole view: a tap on a box or on the creature meets it instead.
    ASSERT_TRUE(app.tap("@TurtControllerScript.fourTexts[0]"));
    ASSERT_TRUE(app.tap(c->name()));
    // These two calls go past the panel straight to the handlers. They show that the scripts
    // themselves ignore a press after the end, and not only that the panel keeps taps away.
    app.boxNamed(right)->get<CharacterScript>()->onPointerPressed({});
    c->get<CharacterScript>()->onPointerPressed({});
    app.wait(1);
    EXPECT_EQ(app.scores()->score, 0);
    EXPECT_EQ(app.scores()->wrongCount, 0);
    EXPECT_TRUE(app.controller()->caterPillarname.empty());
    EXPECT_FALSE(app.controller()->isAnswerSelected);
}

TEST(TurtPause, PauseFreezesThePlayAndItsPanelTakesEveryTap) {
    TurtApp app;
    ASSERT_TRUE(app.playAndSettle());
    eng::Ref<eng::Node> c = app.creature();
    ASSERT_TRUE(app.tap("PauseButton"));
    EXPECT_FLOAT_EQ(app.engine().time().scale(), 0);
    EXPECT_TRUE(app.active("PausePanel"));
    const eng::Vec3 at = c->position();
    app.wait(3);
    // At the pace checked after Resume, more than 0.5 in one second, three running seconds would
    // have moved it by over 1.
    EXPECT_NEAR(eng::distance(c->position(), at), 0, 1e-5);
    // The tap itself succeeds, since the label still has a place on screen. What matters is that
    // the panel above receives it and no answer is chosen.
    ASSERT_TRUE(app.tap("@TurtControllerScript.fourTexts[2]"));
    EXPECT_FALSE(app.controller()->isAnswerSelected) << "the panel is over the boxes";
    ASSERT_TRUE(app.tap("ResumeButton"));
    EXPECT_FLOAT_EQ(app.engine().time().scale(), 1);
    EXPECT_FALSE(app.active("PausePanel"));
    app.wait(1);
    // Play goes on from the place where the creature stood, so the distance is taken from the
    // position noted during the pause.
    EXPECT_LT(c->position().x, at.x - 0.5f);
    ASSERT_TRUE(app.tapName(app.rightName()));
    EXPECT_TRUE(app.controller()->isAnswerSelected);
}

TEST(TurtPlay, PlayStartsTheGameOncePerLoad) {
    TurtApp app;
    ASSERT_TRUE(app.load("TurtLevel1"));
    app.wait(2);
    EXPECT_EQ(app.creature(), nullptr) << "nothing comes before Play";
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(app.boxTakesTaps(k));
    app.soundsStarted();
    ASSERT_TRUE(app.tap("button:TurtControllerScript.OnclickPlayButton"));
    EXPECT_FALSE(app.active("StartPanel"));
    app.frames(1);
    eng::Ref<eng::Node> first = app.creature();
    ASSERT_TRUE(first);
    // Play fills answerOptions to the length of tortoiseArr. The same check after the second Play
    // would catch a list that was filled twice.
    EXPECT_EQ(app.controller()->answerOptions.size(), app.controller()->tortoiseArr.size());
    // Run by name, because the start panel is hidden by now and its button can no longer be
    // tapped.
    app.controller()->run("OnclickPlayButton");
    // Ends just after the third repeat. One sound at Play, one at the arrival and repeats at 1, 2
    // and 3 s make the five counted below; a second repeat running beside the first would add
    // more.
    app.wait(3.02);
    EXPECT_EQ(app.creature(), first) << "a second Play brings no second creature";
    EXPECT_EQ(app.controller()->answerOptions.size(), app.controller()->tortoiseArr.size());
    // At Play, when the creature comes, and once a second after Play: one repeat, not two.
    EXPECT_EQ(count(app.soundsStarted(), "crawl"), 5);
}

TEST(TurtLoader, EveryNumberSetsTheTimeScaleToOneAndTheKnownOnesLoad) {
    struct Case {
        int number;
        const char* scene;
    };
    // 7 and -1 stand for numbers without a scene: nothing is loaded and the play scene stays, but
    // the time scale must still go back to 1.
    for (const Case& c : {Case{0, "HomeScreen"}, Case{1, "TurtLevel1"}, Case{2, "TurtMainMenu"},
                          Case{7, "TurtLevel1"}, Case{-1, "TurtLevel1"}}) {
        TurtApp app;
        ASSERT_TRUE(app.playAndSettle());
        app.scores()->IncreaseScore();
        // Stops the time first, so that the 1 found after LoadScene can only come from that call.
        // It is checked before the next frame because it is set at once, while the new scene is
        // there a frame later.
        app.controller()->ChangeTimescale(0);
        app.engine().find("SceneLoader")->get<TurtLoadSceneScript>()->LoadScene(c.number);
        EXPECT_FLOAT_EQ(app.engine().time().scale(), 1) << c.number;
        app.frames(1);
        EXPECT_EQ(app.scene(), c.scene) << c.number;
        // Number 1 loads the scene that is already open, so its name proves nothing. The lost
        // point and the missing creature show that it really was loaded anew.
        if (c.number == 1) {
            EXPECT_EQ(app.scores()->score, 0) << "a fresh game";
            EXPECT_EQ(app.creature(), nullptr);
        }
    }
}

TEST(TurtLoader, ThePausePanelsRestartStartsAFreshGameThatRuns) {
    TurtApp app;
    ASSERT_TRUE(app.playAndSettle());
    app.scores()->IncreaseScore();
    ASSERT_TRUE(app.tap("PauseButton"));
    ASSERT_TRUE(app.tap("PausePanel/Card/RestartButton"));
    app.frames(1);
    EXPECT_EQ(app.scene(), "TurtLevel1");
    EXPECT_FLOAT_EQ(app.engine().time().scale(), 1);
    EXPECT_EQ(app.text("@ScoreManagerScript.ScoreText"), "0");
    // The restarted scene waits for Play again, as after a first load.
    ASSERT_TRUE(app.tap("button:TurtControllerScript.OnclickPlayButton"));
    app.frames(1);
    ASSERT_TRUE(app.creature());
    const float x = app.creature()->position().x;
    app.wait(1);
    // A time scale left at 0 by the pause would hold the new creature still here.
    EXPECT_LT(app.creature()->position().x, x);
}

}  // namespace
}  // namespace turtle::test
