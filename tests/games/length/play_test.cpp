// The play scene: the band and its label, judging what lies on the ruler, lives, scores and the game over.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "games/length/length3_sound_manager.h"
#include "platform/render/sprite.h"
#include "tests/games/length/length_app.h"

namespace length::test {
namespace {

// Plays the measuring scene headlessly and checks what a child would see, hear and find stored. A
// test puts lives or scores into the preferences first if it needs them, because they are read
// when the scene loads, then opens a chosen band. An object laid on the ruler reports its length
// to the controller, Submit judges that value against the band, and the outcome shows in the
// labels, the life icons, the sounds and the preferences. What follows a verdict runs on game
// time, so waits come in pairs that stop just before and just after the expected moment.
std::string task(int low, int high, bool another = false) {
    return std::string(another ? "Measure another object between " : "Measure the object between ") +
           std::to_string(low) + " and " + std::to_string(high) + " cm";
}

TEST(LengthPlay, TheBandIsDrawnAtStartAndNamedByTheLabel) {
    for (int b = 0; b < 8; ++b) {
        SCOPED_TRACE(b);
        LengthApp app;
        ASSERT_TRUE(app.play(b));
        Length3_GameController* g = app.game();
        EXPECT_EQ(g->randomNum, b);
        EXPECT_EQ(g->low, 5 * b);
        EXPECT_EQ(g->high, 5 * b + 5);
        // The count starts at the number of objects whose length fits the band and drops by one
        // with each right answer, so the band is finished when it runs out.
        EXPECT_EQ(g->count, g->size[size_t(b)]);
        EXPECT_EQ(g->val, 0);
        EXPECT_EQ(app.text("@Length3_GameController.txt"), task(5 * b, 5 * b + 5));
        EXPECT_EQ(app.text("@Length3_GameController.Result"), "");
        EXPECT_EQ(app.text("@Length3_GameController.Score"), "0");
        EXPECT_EQ(app.engine().time().scale(), 1);
    }
}

// The bounds: the lower one is excluded, the upper one included, and nothing under 2 cm counts.
TEST(LengthPlay, AnObjectIsRightWhenItsLengthLiesInTheBand) {
    struct Case {
        int band;
        const char* thing;
        bool right;
    };
    // Eraser, Key, Lollipop and RollingPin are each tried in two neighbouring bands and may be
    // right in just one. With the lower bound excluded and the upper included, a length of exactly
    // 5 belongs to band 0 (0 to 5) and not to band 1 (5 to 10), so no object fits two bands.
    for (const Case& c :
         {Case{0, "Eraser", true}, Case{0, "PaperClip", true}, Case{0, "Key", false},
          Case{1, "Eraser", false}, Case{1, "Lollipop", true}, Case{1, "Key", true}, Case{2, "Carrot", true},
          Case{2, "Lollipop", false}, Case{7, "RollingPin", true}, Case{6, "RollingPin", false}}) {
        SCOPED_TRACE(std::string(c.thing) + " in band " + std::to_string(c.band));
        LengthApp app;
        ASSERT_TRUE(app.play(c.band));
        ASSERT_TRUE(app.layOnRuler(c.thing));
        // Throws away the sounds started so far, so that the comparison after Submit sees the
        // verdict's sound alone.
        app.soundsStarted();
        ASSERT_TRUE(app.submit());
        EXPECT_EQ(app.soundsStarted(), std::vector<std::string>{c.right ? "correct" : "wrong"});
        EXPECT_EQ(app.game()->score, c.right ? 1 : 0);
        EXPECT_EQ(app.game()->lives, c.right ? 3 : 2);
    }
}

TEST(LengthPlay, NothingMeasuredOrAnObjectStillHeldIsWrong) {
    LengthApp app;
    // Band 0 is the telling choice here: the 1 reported by a held object lies between 0 and 5, so
    // it is the 2 cm minimum, not the band, that makes it wrong.
    ASSERT_TRUE(app.play(0));
    ASSERT_TRUE(app.submit());  // val 0: nothing reported yet
    EXPECT_EQ(app.game()->lives, 2);
    app.wait(1);
    ASSERT_TRUE(app.press("Eraser"));  // picking an object up reports 1
    EXPECT_EQ(app.game()->val, 1);
    // The value reported on picking up is also written to the log, once.
    EXPECT_EQ(app.newLogLines(), std::vector<std::string>{"1"});
    app.release();
    // Letting go here reports no length, so the value is still 1 and this Submit costs the second
    // life, 2 down to 1.
    app.game()->SubmitButton();
    EXPECT_EQ(app.game()->lives, 1);
}

// Band 5 to 10 cm has four objects: each of the first three is taken off the ruler and the label asks for
// another a second later; the fourth reloads the scene with a new band 1.5 s later.
TEST(LengthPlay, FindingEveryObjectOfTheBandReloadsWithANewBand) {
    LengthApp app;
    ASSERT_TRUE(app.play(1));
    const char* found[] = {"Key", "Leaf", "Crayon", "Lollipop"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(found[i]);
        ASSERT_TRUE(app.layOnRuler(found[i]));
        ASSERT_TRUE(app.submit());
        EXPECT_FALSE(app.active(found[i])) << "the measured object is gone";
        EXPECT_EQ(app.game()->score, i + 1);
        EXPECT_EQ(app.prefs().getInt("Length3_score"), i + 1);
        EXPECT_EQ(app.text("@Length3_GameController.Result"), "Correct");
        EXPECT_FALSE(app.active("OptionPanel"));
        // 0.95 s and then 0.1 s more bracket the one-second delay: the panel must still be hidden
        // at 0.95 s and back at 1.05 s.
        app.wait(0.95);
        EXPECT_FALSE(app.active("OptionPanel"));
        app.wait(0.1);
        EXPECT_TRUE(app.active("OptionPanel"));
        EXPECT_EQ(app.text("@Length3_GameController.Result"), "");
        EXPECT_EQ(app.text("@Length3_GameController.txt"), task(5, 10, true));
    }
    // The scene has 18 objects tagged Player. The three found so far are no longer counted, which
    // leaves 15.
    EXPECT_EQ(app.engine().findAllWithTag("Player").size(), 15u);

    // Rigged before the last Submit because the reload draws the new band by itself. A draw of 4
    // gives the band 20 to 25 cm.
    app.engine().random().rig({4});
    ASSERT_TRUE(app.layOnRuler("Lollipop"));
    ASSERT_TRUE(app.submit());
    EXPECT_TRUE(app.active("Lollipop")) << "the last object stays until the reload";
    EXPECT_EQ(app.text("@Length3_GameController.Result"), "Correct");
    app.wait(1.45);
    // At 1.45 s the old scene is still there with band 1; the reload is due at 1.5 s and has
    // happened by 1.55 s.
    EXPECT_EQ(app.game()->randomNum, 1);
    app.wait(0.1);
    EXPECT_EQ(app.scene(), "Length3_Game");
    // The controller is fetched anew through its static pointer. The reload replaces the scene's
    // objects, so a controller pointer must not be kept across it.
    EXPECT_EQ(app.game()->randomNum, 4);
    EXPECT_EQ(app.game()->score, 4) << "the score carries over the reload";
    EXPECT_EQ(app.text("@Length3_GameController.Score"), "4");
    EXPECT_EQ(app.text("@Length3_GameController.txt"), task(20, 25));
    // The reload brings back the three objects taken away: 15 + 3 = 18.
    EXPECT_EQ(app.engine().findAllWithTag("Player").size(), 18u);
}

TEST(LengthPlay, AWrongObjectCostsALifeAndSaysTryAgainForASecond) {
    LengthApp app;
    ASSERT_TRUE(app.play(3));
    ASSERT_TRUE(app.layOnRuler("Key"));
    ASSERT_TRUE(app.submit());
    EXPECT_EQ(app.game()->lives, 2);
    EXPECT_EQ(app.prefs().getInt("Length3_lives"), 2);
    // Life icon k shows while more than k lives are left, so two lives light Life0 and Life1.
    EXPECT_TRUE(app.active("Life0"));
    EXPECT_TRUE(app.active("Life1"));
    EXPECT_FALSE(app.active("Life2"));
    EXPECT_EQ(app.text("@Length3_GameController.Result"), "Try Again");
    EXPECT_FALSE(app.active("OptionPanel"));
    EXPECT_TRUE(app.active("Key")) << "a wrong object stays on the ruler";
    app.wait(0.95);
    EXPECT_EQ(app.text("@Length3_GameController.Result"), "Try Again");
    app.wait(0.1);
    EXPECT_EQ(app.text("@Length3_GameController.Result"), "");
    EXPECT_TRUE(app.active("OptionPanel"));
    // After a wrong answer the label keeps its first wording; "another" appears once an object of
    // the band has been found.
    EXPECT_EQ(app.text("@Length3_GameController.txt"), task(15, 20));
}

TEST(LengthPlay, TheLastLifeEndsTheGameWithTheStoredScores) {
    LengthApp app;
    // With a single life stored, the first wrong answer ends the game.
    app.prefs().setInt("Length3_lives", 1);
    app.prefs().setInt("Length3_score", 4);
    app.prefs().setInt("Length3_highscore", 9);
    ASSERT_TRUE(app.play(0));
    EXPECT_TRUE(app.active("Life0"));
    EXPECT_FALSE(app.active("Life1"));
    EXPECT_EQ(app.text("@Length3_GameController.Score"), "4");
    ASSERT_TRUE(app.layOnRuler("Pencil"));
    ASSERT_TRUE(app.submit());
    EXPECT_EQ(app.engine().time().scale(), 0);
    EXPECT_TRUE(app.active("GameOverPanel"));
    EXPECT_EQ(app.text("@Length3_GameController.GO_Score"), "Score: 4");
    EXPECT_EQ(app.text("@Length3_GameController.GO_Highscore"), "HighScore: 9");
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(app.prefs().getInt("Length3_lives", -1), 0);
    EXPECT_FALSE(app.active("Life0"));

    // Nothing can be moved any more.
    const eng::Vec3 home = app.node("Eraser")->position();
    // The drag gesture itself still succeeds, so the proof that the object is frozen lies in its
    // unchanged position and in it not being selected.
    ASSERT_TRUE(app.dragToWorld("Eraser", {0, -4}));
    EXPECT_EQ(app.node("Eraser")->position(), home);
    EXPECT_FALSE(app.mover("Eraser")->selected);
}

TEST(LengthPlay, TheHighScoreIsWrittenOnlyWhenBeaten) {
    struct Case {
        int stored;
        int after;
    };
    // One right answer brings the score to 1: it beats a stored 0, only equals 1 and falls short
    // of 5. The controller's own copy must agree with the stored value each time.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{5, 5}}) {
        SCOPED_TRACE(c.stored);
        LengthApp app;
        app.prefs().setInt("Length3_highscore", c.stored);
        ASSERT_TRUE(app.play(6));
        ASSERT_TRUE(app.layOnRuler("Recorder"));
        ASSERT_TRUE(app.submit());
        EXPECT_EQ(app.prefs().getInt("Length3_score"), 1);
        EXPECT_EQ(app.prefs().getInt("Length3_highscore"), c.after);
        EXPECT_EQ(app.game()->hscore, c.after);
    }
}

// The game over shows the best score of the run, a new one as well as one that was not reached.
TEST(LengthPlay, TheGameOverPanelShowsANewAndAnUnbeatenHighScore) {
    struct Case {
        int stored;
        const char* shown;
    };
    for (const Case& c : {Case{0, "HighScore: 1"}, Case{3, "HighScore: 3"}}) {
        LengthApp app;
        app.prefs().setInt("Length3_highscore", c.stored);
        app.prefs().setInt("Length3_lives", 1);
        ASSERT_TRUE(app.play(7));
        ASSERT_TRUE(app.layOnRuler("RollingPin"));
        ASSERT_TRUE(app.submit());
        // Outlasts both things that can follow a right answer, the new label after 1 s and the
        // reload after 1.5 s, before the scene is loaded again.
        app.wait(1.6);
        // The second load takes the score of 1 and the one remaining life from the preferences.
        // RollingPin is far too long for band 0, so the next Submit ends the run.
        ASSERT_TRUE(app.play(0));
        ASSERT_TRUE(app.layOnRuler("RollingPin"));
        ASSERT_TRUE(app.submit());
        EXPECT_EQ(app.text("@Length3_GameController.GO_Score"), "Score: 1");
        EXPECT_EQ(app.text("@Length3_GameController.GO_Highscore"), c.shown);
    }
}

TEST(LengthPlay, PickingUpAnObjectSendsEveryOtherOneHomeTurnedBack) {
    LengthApp app;
    ASSERT_TRUE(app.play(1));
    ASSERT_TRUE(app.layOnRuler("Crayon"));
    Length3_ObjectMove* crayon = app.mover("Crayon");
    EXPECT_TRUE(crayon->Rotated);
    EXPECT_NEAR(app.node("Crayon")->right().x, 1, 1e-4);
    // The crayon on the ruler reports its length, 9, which would be right in this band. Picking up
    // the fork replaces it with 1, so an object sent home can't be scored.
    EXPECT_EQ(app.game()->val, 9);

    ASSERT_TRUE(app.press("Fork"));
    EXPECT_EQ(app.game()->val, 1);
    EXPECT_FALSE(crayon->Rotated);
    // Lying on the ruler, the object's right axis points along x. At home its up axis points along
    // negative x, which is a quarter turn counterclockwise from there.
    EXPECT_NEAR(app.node("Crayon")->up().x, -1, 1e-4) << "it stands upright again at home";
    EXPECT_NEAR(app.node("Crayon")->position().x, crayon->originPos.x, 1e-4);
    EXPECT_NEAR(app.node("Crayon")->position().y, crayon->originPos.y, 1e-4);
    EXPECT_TRUE(app.mover("Fork")->selected);
    EXPECT_GT(app.node("Fork")->get<eng::Sprite>()->sortingOrder,
              app.node("Recorder")->get<eng::Sprite>()->sortingOrder)
        << "a held object is drawn over the others";
    app.release();
    EXPECT_FALSE(app.mover("Fork")->selected);
    EXPECT_EQ(app.node("Fork")->get<eng::Sprite>()->sortingOrder,
              app.node("Recorder")->get<eng::Sprite>()->sortingOrder);
}

TEST(LengthPlay, AnObjectLetGoAboveTheRulerLineGoesHome) {
    LengthApp app;
    ASSERT_TRUE(app.play(0));
    Length3_ObjectMove* clip = app.mover("PaperClip");
    ASSERT_TRUE(app.dragToWorld("PaperClip", {0, -4}));
    EXPECT_TRUE(clip->Rotated);
    // Both drops are at x = 0 and differ in height alone: at -4 the clip is laid down and turned,
    // at -2 it is above the line and goes home.
    ASSERT_TRUE(app.dragToWorld("PaperClip", {0, -2.0f}));
    EXPECT_FALSE(clip->Rotated);
    EXPECT_NEAR(app.node("PaperClip")->position().x, clip->originPos.x, 1e-4);
    EXPECT_NEAR(app.node("PaperClip")->position().y, clip->originPos.y, 1e-4);
    // Still reported as held: a Submit now is wrong.
    EXPECT_EQ(app.game()->val, 1);
}

TEST(LengthPlay, PauseStopsTheVerdictAndTheObjects) {
    LengthApp app;
    ASSERT_TRUE(app.play(2));
    ASSERT_TRUE(app.layOnRuler("Key"));
    ASSERT_TRUE(app.submit());
    ASSERT_TRUE(app.tap("button:Length3_GameController.PauseGame"));
    EXPECT_TRUE(app.active("PausePanel"));
    EXPECT_EQ(app.engine().time().scale(), 0);
    // Twice the time the verdict normally stays up, yet it must not clear: its delay counts game
    // time, which stands still at scale 0.
    app.wait(2);
    EXPECT_EQ(app.text("@Length3_GameController.Result"), "Try Again");
    ASSERT_TRUE(app.tap("button:Length3_GameController.Resume"));
    EXPECT_FALSE(app.active("PausePanel"));
    EXPECT_EQ(app.engine().time().scale(), 1);
    // The pause came right after Submit, so nearly the whole second was still to run after Resume.
    app.wait(1.05);
    EXPECT_EQ(app.text("@Length3_GameController.Result"), "");
}

TEST(LengthPlay, LeavingThePlaySceneStartsAFreshGame) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case& c : {Case{"RestartButton", "Length3_Game"}, Case{"HomeButton", "Length3_Home"},
                          Case{"HowToPlayButton", "Length3_HowToPlay"}}) {
        SCOPED_TRACE(c.button);
        LengthApp app;
        app.prefs().setInt("Length3_highscore", 7);
        app.prefs().setInt("Length3_lives", 1);
        ASSERT_TRUE(app.play(0));
        // Nothing has been measured, so the value is 0 and the answer wrong, which takes the only
        // life.
        ASSERT_TRUE(app.submit());  // game over
        ASSERT_TRUE(app.tap(std::string("GameOverPanel/Panel/") + c.button));
        EXPECT_EQ(app.scene(), c.scene);
        EXPECT_EQ(app.prefs().getInt("Length3_lives"), 3);
        EXPECT_EQ(app.prefs().getInt("Length3_score"), 0);
        EXPECT_EQ(app.prefs().getInt("Length3_highscore"), 7);
        // The game over stopped time, so each way out has to start it again or the next scene
        // would stand still.
        EXPECT_EQ(app.engine().time().scale(), 1);
    }
}

// Mended: a right answer used to leave its length behind, so Submit alone scored the whole band.
TEST(LengthPlay, ARightAnswerIsCountedOnce) {
    LengthApp app;
    ASSERT_TRUE(app.play(1));
    ASSERT_TRUE(app.layOnRuler("Key"));
    ASSERT_TRUE(app.submit());
    app.wait(1.05);
    // The key is gone and its length has been cleared, so this Submit has nothing to judge and
    // costs a life, 3 down to 2. The count stays at 4 - 1 = 3.
    ASSERT_TRUE(app.submit());
    EXPECT_EQ(app.game()->score, 1);
    EXPECT_EQ(app.game()->lives, 2);
    EXPECT_EQ(app.game()->count, 3);
}

// Mended: after the game over, Submit, pause and resume used to go on scoring, storing lives below 0 and
// letting time run again under the panel.
TEST(LengthPlay, AfterTheGameOverOnlyThePanelsButtonsAct) {
    LengthApp app;
    app.prefs().setInt("Length3_lives", 1);
    ASSERT_TRUE(app.play(0));
    // 6 lies above band 0's upper bound of 5, so this Submit takes the last life.
    app.game()->ObjectValue(6);
    app.game()->SubmitButton();
    ASSERT_TRUE(app.active("GameOverPanel"));
    app.soundsStarted();

    app.game()->SubmitButton();
    // 3 would be right in band 0, so a Submit that still judged would raise the score. The methods
    // are called directly, which means the controller itself has to refuse, whatever the panels
    // hide.
    app.game()->ObjectValue(3);
    app.game()->SubmitButton();
    app.game()->PauseGame();
    EXPECT_FALSE(app.active("PausePanel"));
    // Resume normally sets the time scale back to 1; here it must stay 0.
    app.game()->Resume();
    EXPECT_EQ(app.engine().time().scale(), 0);
    EXPECT_EQ(app.game()->lives, 0);
    EXPECT_EQ(app.prefs().getInt("Length3_lives"), 0);
    EXPECT_EQ(app.game()->score, 0);
    // Still the fallback: no right answer was given, so no score was ever stored.
    EXPECT_EQ(app.prefs().getInt("Length3_score", -1), -1);
    EXPECT_EQ(app.soundsStarted(), std::vector<std::string>{});
    EXPECT_TRUE(app.active("GameOverPanel"));
}

// Mended: a stored lives value that no game can leave behind reads as a full three.
TEST(LengthPlay, StoredLivesOutsideOneToThreeReadAsThree) {
    // 0 is also what a game over stores, so opening the play scene after one gives three lives
    // again. The two extremes check that the range test holds at the ends of int.
    for (int stored : {0, -2, 4, 99, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(stored);
        LengthApp app;
        app.prefs().setInt("Length3_lives", stored);
        ASSERT_TRUE(app.play(0));
        EXPECT_EQ(app.game()->lives, 3);
        EXPECT_TRUE(app.active("Life2"));
    }
    LengthApp app;
    // The counterpart: 2 is within the range and is kept as it is.
    app.prefs().setInt("Length3_lives", 2);
    ASSERT_TRUE(app.play(0));
    EXPECT_EQ(app.game()->lives, 2);
    EXPECT_FALSE(app.active("Life2"));
}

// A hand-edited store: the score stops at the top instead of wrapping round, and below 0 reads as 0.
TEST(LengthPlay, StoredScoresAreKeptInRange) {
    struct Case {
        int score, best;
        int shownAtStart, after, bestAfter;
    };
    // At INT_MAX one more point would overflow, so score and best stay there. A score of -7 is
    // shown as 0 and becomes 1 after the right answer, which also beats a best of INT_MIN.
    for (const Case& c : {Case{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX}, Case{-7, INT_MIN, 0, 1, 1}}) {
        SCOPED_TRACE(c.score);
        LengthApp app;
        app.prefs().setInt("Length3_score", c.score);
        app.prefs().setInt("Length3_highscore", c.best);
        ASSERT_TRUE(app.play(6));
        EXPECT_EQ(app.text("@Length3_GameController.Score"), std::to_string(c.shownAtStart));
        ASSERT_TRUE(app.layOnRuler("Recorder"));
        ASSERT_TRUE(app.submit());
        EXPECT_EQ(app.text("@Length3_GameController.Score"), std::to_string(c.after));
        EXPECT_EQ(app.prefs().getInt("Length3_score"), c.after);
        EXPECT_EQ(app.prefs().getInt("Length3_highscore"), c.bestAfter);
    }
}

// Mended: without the sound manager a verdict is silent; the play goes on.
TEST(LengthPlay, WithoutTheSoundManagerVerdictsAreSilent) {
    LengthApp app;
    ASSERT_TRUE(app.play(1));
    app.engine().destroy(app.node("SoundManager"));
    // A frame runs before the object is laid down, so the verdict is given with the manager gone.
    app.frames(1);
    ASSERT_TRUE(app.layOnRuler("Key"));
    app.soundsStarted();
    ASSERT_TRUE(app.submit());
    EXPECT_EQ(app.game()->score, 1);
    // A direct call must be just as harmless as the one made by a verdict.
    Length3_SoundManager::PlayAudio("wrong");
    EXPECT_EQ(app.soundsStarted(), std::vector<std::string>{});
}

TEST(LengthPlay, OnlyTheTwoVerdictSoundsPlay) {
    LengthApp app;
    ASSERT_TRUE(app.play(1));
    app.soundsStarted();
    // Names are matched exactly, so "Correct" with a capital and "drop" start nothing. The two
    // that do play are listed in the order they were asked for.
    for (const char* name : {"wrong", "correct", "Correct", "drop", ""})
        Length3_SoundManager::PlayAudio(name);
    app.frames(1);
    EXPECT_EQ(app.soundsStarted(), (std::vector<std::string>{"wrong", "correct"}));
    EXPECT_TRUE(Length3_SoundManager::wrong.valid());
    EXPECT_TRUE(Length3_SoundManager::correct.valid());
}

}  // namespace
}  // namespace length::test
