// The taps that must do nothing (before play, after game over, in an attack, while the target's fresh frog
// is on its way), the frog's turn on its own leaf, and leaf names that are not numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "games/skipcounting/touch_script.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "tests/games/skipcounting/sc_app.h"

namespace skipcounting::test {
namespace {

// Counts the leaves whose Image can be hit by a tap. The tests expect either 0 or all 98, so a
// number in between means that only part of the line was shut or opened. Each leaf must have an
// Image.
int openLeaves(ScApp& app) {
    int open = 0;
    for (auto& leaf : app.game()->pathArr) open += leaf->get<eng::ui::Image>()->raycastTarget ? 1 : 0;
    return open;
}

TEST(ScShutLeaves, NoLeafTakesATapBeforePlay) {
    ScApp app;
    ASSERT_TRUE(app.load("SCLevel2"));
    app.node("StartPanel")->setActive(false);  // even with the panel out of the way
    app.frames(1);
    EXPECT_EQ(openLeaves(app), 0);
    // Reads off the lines logged while loading, so that the check after the tap sees only what the
    // tap itself logged.
    app.newLogLines();
    app.tap("22");
    EXPECT_EQ(TouchScript::i, 0);
    EXPECT_EQ(app.game()->frog.get(), nullptr);
    EXPECT_EQ(app.score()->wrongCount, 0);
    EXPECT_TRUE(app.newLogLines().empty());
    // Run by name, the tap rules wait for a frog too.
    app.leaf(22)->get<TouchScript>()->Tap();
    EXPECT_EQ(TouchScript::i, 0);
}

TEST(ScShutLeaves, AfterGameOverNoLeafOpensAgainNotEvenWhenTheLastAttackEnds) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    // Two wrong leaves cost two of the three lives. The wait of 6.6 s outlasts the longer attack,
    // which holds the leaves shut for 6.5 s, so the next tap is taken.
    for (int wrong : {40, 50}) {
        app.tap(std::to_string(wrong));
        app.wait(6.6);
    }
    app.tap("60");
    ASSERT_TRUE(app.game()->isGameOver);
    // The checks fall 0 to 7 s after the last wrong tap, past the 6.5 s at which an attack would
    // otherwise open the leaves again.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(openLeaves(app), 0) << k;
        app.wait(1);
    }
    app.leaf(22)->get<TouchScript>()->Tap();
    // One for each of the three wrong taps; the call to Tap just above must not add a fourth.
    EXPECT_EQ(TouchScript::i, 3);
    EXPECT_FALSE(app.game()->frog->activeInScene()) << "no fresh frog";
}

TEST(ScShutLeaves, InAnAttackTheLeavesStayShutUntilPlayResumes) {
    struct Case {
        bool firstTap;
        double opensAt;
    };
    // The leaves open 5.5 s after a wrong first tap, but 6.5 s after a wrong tap that follows a
    // right step.
    for (Case c : {Case{true, 5.5}, Case{false, 6.5}}) {
        ScApp app;
        ASSERT_TRUE(app.play(30));
        if (!c.firstTap) app.hop(22);
        app.tap("40");
        // Looks just before and just after the opening: at 5.4 and 5.55 s in the first case, at
        // 6.4 and 6.55 s in the second.
        app.wait(c.opensAt - 0.1);
        EXPECT_EQ(openLeaves(app), 0) << c.opensAt;
        app.leaf(24)->get<TouchScript>()->Tap();
        EXPECT_EQ(app.score()->wrongCount, 1) << "run by name, a tap in an attack does nothing";
        app.wait(0.15);
        EXPECT_EQ(openLeaves(app), 98) << c.opensAt;
        EXPECT_TRUE(app.game()->changetimerflag);
    }
}

TEST(ScShutLeaves, ARightStepShutsTheLeavesForASecondAndAHalf) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    EXPECT_EQ(openLeaves(app), 98);
    app.tap("22");
    // The leaves open 1.5 s after the tap; they are checked at 1.45 s and again at 1.55 s.
    app.wait(1.45);
    EXPECT_EQ(openLeaves(app), 0);
    // After 22 the expected leaf is 24, so had this tap been taken, 26 would have raised
    // wrongCount.
    app.tap("26");  // too early: nothing happens
    EXPECT_EQ(app.score()->wrongCount, 0);
    EXPECT_EQ(TouchScript::i, 1);
    app.wait(0.1);
    EXPECT_EQ(openLeaves(app), 98);
}

TEST(ScShutLeaves, AfterTheTargetTheLeavesWaitForTheFreshFrog) {
    ScApp app;
    ASSERT_TRUE(app.play(10));
    for (int n : {2, 4, 6, 8}) app.hop(n);
    // Rigged before the last tap, because reaching the target asks the next question at once. Jump
    // 3 comes in turn and is not drawn, so only the target 30 is needed.
    app.engine().random().rig({30});
    app.tap("10");
    app.wait(1.55);
    EXPECT_EQ(openLeaves(app), 0) << "the praise at 1.5 s opens nothing";
    app.wait(0.3);
    // Still shut at 1.85 s and open at 2.05 s, so the fresh frog's arrival lies between the two.
    EXPECT_EQ(openLeaves(app), 0);
    app.wait(0.2);
    EXPECT_EQ(openLeaves(app), 98);
    // The value rests one jump before the new start leaf: 30 - 5 * 3 = 15, so the first right tap
    // is 18.
    EXPECT_EQ(TouchScript::value, 15);
}

TEST(ScTurn, TappingTheLeafTheFrogSitsOnKeepsItsTurn) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    app.hop(22);
    eng::Node* frog = app.game()->frog;
    const eng::Quat before = frog->rotation();
    // Kept as a copy, since the tap below could overwrite the leaf's own dir.
    const eng::Vec3 dir = app.leaf(22)->get<TouchScript>()->dir;
    // The way from the frog to its own leaf has length 0. Normalising it would divide by zero and
    // put NaN into the rotation, hence the isnan checks. The leaf is wrong because 24 is due.
    app.tap("22");  // the same leaf: no way to turn
    const eng::Quat after = frog->rotation();
    EXPECT_FALSE(std::isnan(after.w) || std::isnan(after.x) || std::isnan(after.y) || std::isnan(after.z));
    EXPECT_EQ(after, before);
    EXPECT_EQ(app.leaf(22)->get<TouchScript>()->dir, dir);
    EXPECT_EQ(app.score()->wrongCount, 1) << "it is still a wrong leaf";
}

TEST(ScTurn, TheFrogFacesTheLeafItJumpsTo) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    eng::Node* frog = app.game()->frog;
    // Taken before the tap, while the frog is still at its starting place.
    const eng::Vec3 to = app.leaf(22)->position() - frog->position();
    app.tap("22");
    const eng::Vec3 up = frog->up();
    // The turn is in the plane, so z is left out of the length. A way of (3, 4) has length 5 and
    // gives an up vector of (0.6, 0.8).
    const float len = std::sqrt(to.x * to.x + to.y * to.y);
    EXPECT_NEAR(up.x, to.x / len, 1e-4);
    EXPECT_NEAR(up.y, to.y / len, 1e-4);
    EXPECT_NEAR(up.z, 0, 1e-4);
}

TEST(ScLeafNames, OnlyAWholeNameOfDigitsIsANumber) {
    // The last name is all digits but exceeds the largest 32-bit int, 2147483647, so it must give
    // no number instead of a wrapped one.
    const std::pair<const char*, std::optional<int>> names[] = {{"37", 37},
                                                                {"2", 2},
                                                                {"99", 99},
                                                                {"", std::nullopt},
                                                                {"Leaf", std::nullopt},
                                                                {"3a", std::nullopt},
                                                                {"-5", std::nullopt},
                                                                {" 7", std::nullopt},
                                                                {"7 (copy)", std::nullopt},
                                                                {"99999999999", std::nullopt}};
    for (const auto& [name, number] : names) EXPECT_EQ(TouchScript::LeafNumber(name), number) << name;
}

TEST(ScLeafNames, ALeafWhoseNameIsNoNumberIsNeverTheExpectedLeaf) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    // 22 is the start leaf for target 30, so under its own name this tap would be right. Renamed,
    // it counts as wrong and value stays at 30 - 5 * 2 = 20.
    app.leaf(22)->setName("Start");
    app.tap("Start");
    EXPECT_EQ(app.score()->wrongCount, 1);
    EXPECT_EQ(TouchScript::value, 20);
}

}  // namespace
}  // namespace skipcounting::test
