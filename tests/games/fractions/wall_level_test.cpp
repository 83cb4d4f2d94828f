// The fraction-wall level played as a child plays it: the real scene, its real buttons and bombs, game time.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/fractions/bg_movement_script.h"
#include "games/fractions/controller_script.h"
#include "games/fractions/on_collision_script.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "tests/games/fractions/fractions_app.h"

namespace {

using fractions::ControllerScript;
using fractions::test::WallLevel;

// Matches a whole line, not a part of one.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// std::get throws if the field holds another type, so a changed field type ends the test instead
// of giving a wrong number.
float fieldFloat(WallLevel& level, const char* field) { return std::get<float>(level.app.fieldValue(field)); }

eng::Node* eagle() { return ControllerScript::cs ? ControllerScript::cs->Eagle.get() : nullptr; }

// Unlike eagle(), this needs a loaded controller and an eagle with a box collider.
bool eagleColliderOn() {
    eng::Node* bird = ControllerScript::cs->Eagle;
    return bird->get<eng::BoxCollider2D>()->enabled();
}

TEST(WallLevel, WaitsForPlayWithTheEagleHiddenAndTheSkyScrolling) {
    WallLevel level;
    ASSERT_TRUE(level.app.load("EQFr1"));
    // Taken before the wait, so the last check can show that the sky moved left although play has
    // not begun.
    float skyX = level.app.node("Background")->localPosition().x;
    level.app.wait(10);
    EXPECT_TRUE(level.walls().empty());
    EXPECT_FALSE(level.app.active("Eagle"));
    EXPECT_FALSE(level.app.active("CompletionPanel"));
    EXPECT_EQ(level.app.text("ScoreText"), "SCORE : 0");
    EXPECT_LT(level.app.node("Background")->localPosition().x, skyX);
}

TEST(WallLevel, PlayStartsAtHalfSpeedWithAWallEveryEightGameSeconds) {
    WallLevel level;
    level.play();
    EXPECT_FLOAT_EQ(level.timeScale(), 0.5f);
    // The controller keeps its own record of the speed beside the engine's. The two must agree, as
    // pausing sets the engine's to zero.
    EXPECT_FLOAT_EQ(fieldFloat(level, "ControllerScript.currTimeScale"), 0.5f);
    EXPECT_TRUE(level.app.active("Eagle"));
    // The first wall comes with play itself, not after the first interval.
    EXPECT_EQ(level.walls().size(), 1u);
    EXPECT_TRUE(contains(level.app.soundsStarted(), "instruction"));
    EXPECT_TRUE(level.app.playing("instruction"));

    level.app.wait(0.45);  // 0.2 s of game time at half speed, and a frame
    EXPECT_NEAR(level.app.node("StartPanel")->localScale().x, 0, 1e-4);

    // The waits so far add up to 15.85 s, or 7.925 game seconds at half speed. The next 0.2 s
    // brings that to 8.025, past the second wall's time.
    level.app.wait(15.4);  // just short of 8 game seconds since play
    EXPECT_EQ(level.walls().size(), 1u);
    level.app.wait(0.2);
    EXPECT_EQ(level.walls().size(), 2u);
}

TEST(WallLevel, RightAnswersSpeedTheGameUpAndResumeReturnsToTheLatestSpeed) {
    WallLevel level;
    level.play();
    ASSERT_TRUE(level.answerRight());
    EXPECT_EQ(level.app.text("ScoreText"), "SCORE : 1");
    // The first right answer alone takes the speed from 0.5 to 1. Later rises come at every tenth
    // answer.
    EXPECT_FLOAT_EQ(level.timeScale(), 1);
    EXPECT_FLOAT_EQ(fieldFloat(level, "ControllerScript.currTimeScale"), 1);

    // Scores 9 and 19 sit just below a rise and 10 and 20 right on it, so a rise one answer early
    // or late is caught.
    const struct {
        int score;
        float scale;
    } steps[] = {{9, 1}, {10, 1.2f}, {19, 1.2f}, {20, 1.4f}, {30, 1.6f}};
    // The score carries over from step to step: getting from 9 to 10 takes one more answer, from
    // 20 to 30 ten more.
    for (auto step : steps) {
        while (level.score() < step.score) ASSERT_TRUE(level.answerRight()) << "answer " << level.score() + 1;
        SCOPED_TRACE("after " + std::to_string(step.score) + " right answers");
        EXPECT_EQ(level.app.text("ScoreText"), "SCORE : " + std::to_string(step.score));
        EXPECT_NEAR(level.timeScale(), step.scale, 1e-4);

        ASSERT_TRUE(level.app.tap("PauseButton"));
        EXPECT_FLOAT_EQ(level.timeScale(), 0);
        EXPECT_TRUE(level.app.active("PausePanel"));
        ASSERT_TRUE(level.app.tap("ResumeButton"));
        // Resuming must bring back this step's speed, not the 0.5 or 1 of earlier play, which is
        // why each step pauses again.
        EXPECT_NEAR(level.timeScale(), step.scale, 1e-4);
        EXPECT_FALSE(level.app.active("PausePanel"));
    }
}

TEST(WallLevel, PauseHoldsTheWallsWhereTheyAre) {
    WallLevel level;
    level.play();
    eng::Ref<eng::Node> wall(level.waitForWall());
    level.app.wait(2);
    ASSERT_TRUE(level.app.tap("PauseButton"));
    // Read after the pause has taken hold, so any movement from here on is a failure.
    float x = wall->position().x;
    level.app.wait(5);
    EXPECT_FLOAT_EQ(wall->position().x, x);
    // The spawn timer stands still as well: no second wall has come.
    EXPECT_EQ(level.walls().size(), 1u);
    ASSERT_TRUE(level.app.tap("ResumeButton"));
    level.app.wait(1);
    EXPECT_LT(wall->position().x, x);
}

TEST(WallLevel, ARightBombBlowsItsWallUpWithinASecond) {
    WallLevel level;
    // The number picks the template: 0 gives a copy of the first entry in allFractions.
    level.play({0});
    // A Ref turns false once its node is destroyed, which the end of this test relies on. A plain
    // pointer would be left dangling.
    eng::Ref<eng::Node> wall(level.waitForWall());
    eng::Ref<eng::Node> bomb(WallLevel::bomb(wall, "correct"));
    // Called to discard the sounds started so far, so that the later check hears only what follows
    // the tap.
    level.app.soundsStarted();
    ASSERT_TRUE(level.tapWhenOnScreen(bomb));
    for (auto& b : wall->findChild("Bombs")->children())
        EXPECT_FALSE(b->get<eng::ui::Image>()->raycastTarget) << b->name();
    // Bombs hang with no gravity until tapped. This one now falls, and the score changes only when
    // it lands in the wall.
    EXPECT_FLOAT_EQ(bomb->get<eng::Body2D>()->gravityScale(), 20);

    ASSERT_TRUE(level.waitFor([&] { return level.score() == 1; }, 1));
    EXPECT_EQ(ControllerScript::cs->currBomb.get(), bomb.get());
    EXPECT_FALSE(bomb->activeSelf());
    // The wall is hidden and stops colliding but stays in the scene, because the blast is its
    // child and has to be seen. The eagle's collider is off for the same time.
    EXPECT_FALSE(wall->get<eng::ui::Image>()->enabled());
    EXPECT_FALSE(wall->get<eng::BoxCollider2D>()->enabled());
    EXPECT_FALSE(eagleColliderOn());
    eng::Node* blast = wall->findChild("Blast (copy)");
    ASSERT_NE(blast, nullptr);
    EXPECT_NEAR(blast->position().y, wall->position().y + 20, 1);
    EXPECT_NEAR(blast->position().x, wall->position().x, 1);
    EXPECT_TRUE(contains(level.app.soundsStarted(), "blast"));
    EXPECT_TRUE(contains(level.app.newLogLines(), bomb->name()));

    // The speed is 1 after the first right answer, so real and game seconds match. The wall is
    // still there at 0.9 s and gone by 1.1 s.
    level.app.wait(0.9);
    EXPECT_TRUE(wall);
    level.app.wait(0.2);
    EXPECT_FALSE(wall);
    // This line is written when the blast's wait runs out. The game-over test uses its absence to
    // show that the wait was cut short.
    EXPECT_TRUE(contains(level.app.newLogLines(), "check Update"));
    EXPECT_TRUE(eagleColliderOn());
}

TEST(WallLevel, AfterTheRightBombTheOtherBombsTakeNoTaps) {
    WallLevel level;
    level.play({0});
    eng::Ref<eng::Node> wall(level.waitForWall());
    // Both bombs are looked up before the blast begins, while the wall is whole.
    eng::Ref<eng::Node> wrong(WallLevel::bomb(wall, "wrong"));
    ASSERT_TRUE(level.tapWhenOnScreen(WallLevel::bomb(wall, "correct")));
    level.app.soundsStarted();
    level.app.tapAt(wrong->get<eng::ui::Rect>()->screenRect().centre());
    // This flag marks a wrong tap: it stays false after the right bomb and becomes true in the
    // wrong-tap test below.
    EXPECT_FALSE(std::get<bool>(level.app.fieldValue("ControllerScript.isAnswered")));
    EXPECT_FLOAT_EQ(wrong->get<eng::Body2D>()->gravityScale(), 0);
    EXPECT_FALSE(contains(level.app.soundsStarted(), "wrong"));
    // The extra tap must not disturb the bomb already falling.
    EXPECT_TRUE(level.waitFor([&] { return level.score() == 1; }, 1));
}

// Whichever wall comes, and whether the child taps at once or at the last moment, the right bomb lands in its
// own wall.
TEST(WallLevel, TheRightBombOfEveryWallFallsIntoItsOwnWall) {
    for (int k = 0; k < 16; ++k) {
        for (bool late : {false, true}) {
            SCOPED_TRACE("template " + std::to_string(k) + (late ? ", tapped late" : ", tapped early"));
            // A new level for each of the 32 runs, so the score starts at 0 and no wall is left
            // over.
            WallLevel level;
            level.play({double(k)});
            eng::Ref<eng::Node> wall(level.waitForWall());
            ASSERT_EQ(wall->name(), ControllerScript::cs->allFractions[size_t(k)]->name() + " (copy)");
            // Late: the wall's edge a few tens of units from the eagle's collider.
            if (late) {
                // Walls move left, so x falls with time and a low value means late. The 60 only
                // limits the wait.
                ASSERT_TRUE(level.waitFor([&] { return wall->position().x < -330; }, 60));
            }
            ASSERT_TRUE(level.tapWhenOnScreen(WallLevel::bomb(wall, "correct")));
            EXPECT_TRUE(level.waitFor([&] { return level.score() == 1; }, 1));
            // Covers the one-second blast. The closed completion panel then shows that even the
            // late wall did not reach the eagle.
            level.app.wait(1.1);
            EXPECT_FALSE(wall);
            EXPECT_FALSE(level.app.active("CompletionPanel"));
        }
    }
}

TEST(WallLevel, AWrongTapLeavesTheWallUnanswerableAndItsEndHasNoGameOverVoice) {
    WallLevel level;
    level.play({0});
    eng::Ref<eng::Node> wall(level.waitForWall());
    eng::Node* group = wall->findChild("Bombs");
    eng::Ref<eng::Node> wrong(WallLevel::bomb(wall, "wrong"));
    eng::Ref<eng::Node> right(WallLevel::bomb(wall, "correct"));
    // A copy, because the wall is gone by the time its name is looked for in the log.
    const std::string wallName = wall->name();
    level.app.soundsStarted();
    ASSERT_TRUE(level.tapWhenOnScreen(wrong));

    EXPECT_TRUE(std::get<bool>(level.app.fieldValue("ControllerScript.isAnswered")));
    // Compares the whole list, so the wrong voice must be the only sound the tap starts.
    EXPECT_EQ(level.app.soundsStarted(), std::vector<std::string>{"wrong"});
    EXPECT_FALSE(level.app.playing("instruction"));  // the wrong voice replaces it
    for (size_t i = 0; i < 3; ++i) {
        eng::Node* b = group->child(i);
        EXPECT_FALSE(b->get<eng::ui::Image>()->raycastTarget) << b->name();
        // Only the tapped bomb falls. The other two are closed to taps but keep hanging.
        EXPECT_FLOAT_EQ(b->get<eng::Body2D>()->gravityScale(), b == wrong.get() ? 20 : 0) << b->name();
    }

    level.app.newLogLines();
    // No right answer has been given, so the speed is still 0.5 and 4.1 s make 2.05 game seconds.
    level.app.wait(4.1);  // the shake and shrink take 2 game seconds
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(group->child(i)->localScale().x, 0, 1e-3);
    // Then the wrong bomb falls on into its wall, which notes it and carries on.
    EXPECT_TRUE(contains(level.app.newLogLines(), wrong->name()));
    // The collider stays on, so this wall will still end the game when it reaches the eagle.
    EXPECT_TRUE(wall->get<eng::BoxCollider2D>()->enabled());
    // A second tap, now on the right bomb, counts for nothing.
    level.app.tapAt(right->get<eng::ui::Rect>()->screenRect().centre());
    level.app.wait(2);
    EXPECT_EQ(level.score(), 0);
    EXPECT_TRUE(wall);

    // Empties the log first, so the wall's name found below was written at its end.
    level.app.newLogLines();
    ASSERT_TRUE(level.waitFor([&] { return level.app.active("CompletionPanel"); }, 60));
    EXPECT_TRUE(contains(level.app.newLogLines(), wallName));
    // Still at half speed: 2.1 s are 1.05 game seconds.
    level.app.wait(2.1);  // the panel grows in over one game second
    EXPECT_NEAR(level.app.node("CompletionPanel")->localScale().x, 1, 1e-3);
    EXPECT_EQ(level.app.text("ScoreDisplay"), "Your Score is : 0");
    // Covers everything since the wrong voice was checked, so the game-over voice did not play at
    // any time in between.
    EXPECT_FALSE(contains(level.app.soundsStarted(), "game_over"));
}

TEST(WallLevel, AnUnansweredWallKillsTheEagleAndEndsTheGame) {
    WallLevel level;
    level.play();
    ASSERT_TRUE(level.answerRight());
    ASSERT_TRUE(level.answerRight());
    level.app.soundsStarted();
    ASSERT_TRUE(level.waitFor([&] { return level.app.active("CompletionPanel"); }, 60));

    // The only new sound. A wall left unanswered brings the game-over voice, unlike one answered
    // wrongly.
    EXPECT_EQ(level.app.soundsStarted(), std::vector<std::string>{"game_over"});
    EXPECT_EQ(level.app.text("ScoreDisplay"), "Your Score is : 2");
    EXPECT_TRUE(level.app.active("DeadEagle"));
    EXPECT_FALSE(level.app.active("Eagle"));
    EXPECT_EQ(eagle()->localScale(), (eng::Vec3{0, 0, 0}));
    EXPECT_TRUE(level.walls().empty());
    auto* sky = level.app.node("Background")->get<fractions::BgMovementScript>();
    EXPECT_FALSE(sky->enabled());

    float skyX = sky->node().localPosition().x;
    // At speed 1 this is 20 game seconds, enough for two more walls at one every eight if spawning
    // had gone on.
    level.app.wait(20);
    EXPECT_TRUE(level.walls().empty());
    EXPECT_FLOAT_EQ(sky->node().localPosition().x, skyX);
    EXPECT_NEAR(level.timeScale(), 1, 1e-4);  // game over leaves the speed as it was
}

TEST(WallLevel, GameOverTakesEveryWallWithItEvenOneThatIsBlowingUp) {
    WallLevel level;
    level.play({0, 1});
    // The first wall will be in the middle of its blast, and the second still on its way, when the
    // game ends.
    eng::Ref<eng::Node> blasting(level.waitForWall(1));
    eng::Ref<eng::Node> coming(level.waitForWall(2));
    ASSERT_TRUE(level.tapWhenOnScreen(WallLevel::bomb(blasting, "correct")));
    ASSERT_TRUE(level.waitFor([&] { return level.score() == 1; }, 1));
    level.app.newLogLines();

    // Whatever reaches the eagle while the blast waits: the eagle's own trigger hears of it.
    eng::Contact contact;
    contact.other = coming.get();
    // The handler is called directly because the eagle's collider is off during a blast, and so
    // that the moment does not depend on where the walls are.
    eagle()->get<fractions::OnCollisionScript>()->onTriggerEnter(contact);
    level.app.frames(1);
    EXPECT_FALSE(blasting);
    EXPECT_FALSE(coming);
    EXPECT_TRUE(level.app.active("CompletionPanel"));
    // Longer than the one-second blast, so a removal still pending would have written its line by
    // now.
    level.app.wait(2);
    EXPECT_FALSE(contains(level.app.newLogLines(), "check Update"));
    EXPECT_EQ(level.app.text("ScoreDisplay"), "Your Score is : 1");
}

TEST(WallLevel, TheCompletionPanelRestartsTheLevelOrGoesHomeAtFullSpeed) {
    for (const char* target : {"EQFr1", "HomeScreen"}) {
        SCOPED_TRACE(target);
        WallLevel level;
        level.play();
        // Nothing is answered, so the first wall ends the game while the speed is still 0.5. The
        // last check therefore sees a real change to 1.
        ASSERT_TRUE(level.waitFor([&] { return level.app.active("CompletionPanel"); }, 60));
        level.app.wait(2.1);
        // The buttons pass a scene's position in the catalogue, so it is looked up by name here.
        // The target must be in the catalogue, as the result is dereferenced unchecked.
        int position = *level.engine().scenes().catalogue().position(target);
        // Restart and home share one operation and differ only in this number.
        ASSERT_TRUE(
            level.app.tap("button:ControllerScript.OnclickRestartHomeButton:" + std::to_string(position)));
        level.app.frames(1);
        EXPECT_EQ(level.app.scene(), target);
        EXPECT_FLOAT_EQ(level.timeScale(), 1);
    }
}

TEST(WallLevel, ThePausePanelRestartsTheLevelAtFullSpeed) {
    WallLevel level;
    level.play();
    ASSERT_TRUE(level.app.tap("PauseButton"));
    // The restart begins from a stopped clock. If the zero carried over, the new scene would stand
    // still.
    EXPECT_FLOAT_EQ(level.timeScale(), 0);
    ASSERT_TRUE(level.app.tap("PausePanel/Panel/RestartButton"));
    level.app.frames(1);
    EXPECT_EQ(level.app.scene(), "EQFr1");
    EXPECT_FLOAT_EQ(level.timeScale(), 1);
    EXPECT_FALSE(level.app.active("Eagle"));
    EXPECT_TRUE(level.walls().empty());
}

TEST(WallLevel, QuitWritesItsLineAndQuits) {
    WallLevel level;
    level.play();
    ASSERT_TRUE(level.waitFor([&] { return level.app.active("CompletionPanel"); }, 60));
    level.app.wait(2.1);
    // Drops earlier lines, so the one checked next comes from this tap.
    level.app.newLogLines();
    ASSERT_TRUE(level.app.tap("button:ControllerScript.QuitApplication"));
    EXPECT_TRUE(contains(level.app.newLogLines(), "Quit Application"));
    EXPECT_TRUE(level.app.quitRequested());
}

}  // namespace
