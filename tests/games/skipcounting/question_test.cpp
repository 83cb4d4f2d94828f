// The questions: jump sizes 2 to 9 in turn and then drawn, targets from the range of each jump size, the
// label, and the five leaves from T - 4J to T that a question expects.

#include <gtest/gtest.h>

#include <string>

#include "games/skipcounting/touch_script.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "tests/games/skipcounting/sc_app.h"

namespace skipcounting::test {
namespace {

struct Range {
    int jump, from, to;
};
const Range kRanges[] = {{2, 10, 99}, {3, 15, 98}, {4, 20, 99}, {5, 25, 99},
                         {6, 30, 95}, {7, 35, 97}, {8, 40, 95}, {9, 45, 98}};

TEST(ScQuestion, JumpSizesRunFromTwoToNineAndAreThenDrawn) {
    ScApp app;
    ASSERT_TRUE(app.play(50));
    ControllerScriptfrog* game = app.game();
    EXPECT_EQ(game->jumpvalue, 2);
    for (int jump = 3; jump <= 9; ++jump) {
        app.engine().random().rig({60});
        game->RandomTargetPosition();
        EXPECT_EQ(game->jumpvalue, jump);
        EXPECT_EQ(game->randomstartflag, 0);
    }
    // The ninth question and every later one draw the jump from 2 to 9.
    for (int drawn : {4, 2, 9, 7}) {
        app.engine().random().rig({double(drawn), 60});
        game->RandomTargetPosition();
        EXPECT_EQ(game->jumpvalue, drawn);
        EXPECT_EQ(game->randomstartflag, 1);
    }
    app.engine().random().rig({1});
    EXPECT_THROW(game->RandomTargetPosition(), eng::RigError) << "a jump of 1 is never drawn";
    app.engine().random().rig({10});
    EXPECT_THROW(game->RandomTargetPosition(), eng::RigError) << "nor one of 10";
}

TEST(ScQuestion, EachJumpSizeDrawsItsTargetFromItsRangeBothEndsIncluded) {
    for (const Range& r : kRanges) {
        EXPECT_EQ(ControllerScriptfrog::TargetRange(r.jump), std::make_pair(r.from, r.to)) << r.jump;
        // Every target leaves room for four jumps back to a start leaf on the line.
        EXPECT_GE(r.from - 4 * r.jump, 2) << r.jump;
        EXPECT_LE(r.to, 99) << r.jump;
    }
    ScApp app;
    ASSERT_TRUE(app.play(10));
    ControllerScriptfrog* game = app.game();
    game->jumpvalue = 9;  // from now on the jump is drawn: it and the target can both be rigged
    for (const Range& r : kRanges) {
        for (int target : {r.from, r.to}) {
            app.engine().random().rig({double(r.jump), double(target)});
            game->RandomTargetPosition();
            EXPECT_EQ(game->currTargetPos, target);
            EXPECT_EQ(TouchScript::value, target - 5 * r.jump);
            EXPECT_EQ(game->snakeText->text, "Start from: " + std::to_string(target - 4 * r.jump) +
                                                 " Reach " + std::to_string(target) + " in jumps of " +
                                                 std::to_string(r.jump));
        }
        for (int outside : {r.from - 1, r.to + 1}) {
            app.engine().random().rig({double(r.jump), double(outside)});
            EXPECT_THROW(game->RandomTargetPosition(), eng::RigError) << r.jump << " " << outside;
            app.engine().random().seed(1);
        }
    }
}

TEST(ScQuestion, TargetTenInJumpsOfTwoStartsAtTwoAndTakesFiveTaps) {
    ScApp app;
    ASSERT_TRUE(app.play(10));
    EXPECT_EQ(app.text("@ControllerScriptfrog.snakeText"), "Start from: 2 Reach 10 in jumps of 2");
    EXPECT_EQ(TouchScript::value, 0);
    for (int n : {2, 4, 6, 8}) {
        app.hop(n);
        EXPECT_EQ(TouchScript::value, n);
        EXPECT_NEAR((app.game()->frog->position() - app.leaf(n)->position()).length(), 0, 1e-3);
    }
    app.engine().random().rig({40});
    app.tap("10");
    EXPECT_EQ(app.game()->jumpvalue, 3) << "the next question is asked at once";
    EXPECT_EQ(app.score()->wrongCount, 0);
    EXPECT_EQ(TouchScript::i, 0);
}

TEST(ScQuestion, TheFirstTapMustBeTheStartLeaf) {
    for (int first : {26, 18, 30}) {  // T - 3J, T - 5J and T itself, for T 30 and J 2
        ScApp app;
        ASSERT_TRUE(app.play(30));
        app.tap(std::to_string(first));
        EXPECT_EQ(app.score()->wrongCount, 1) << first;
        EXPECT_FALSE(app.game()->changetimerflag) << first;
    }
    ScApp app;
    ASSERT_TRUE(app.play(30));
    app.tap("22");
    EXPECT_EQ(app.score()->wrongCount, 0);
    EXPECT_EQ(TouchScript::value, 22);
}

TEST(ScQuestion, ThePlayButtonActsOncePerLoad) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    eng::Node* frog = app.game()->frog;
    app.game()->OnClickplay();
    EXPECT_EQ(app.game()->jumpvalue, 2);
    EXPECT_EQ(app.game()->currTargetPos, 30);
    EXPECT_EQ(app.game()->frog.get(), frog);
}

}  // namespace
}  // namespace skipcounting::test
