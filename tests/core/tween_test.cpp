// Tweens in game time: a zero-length one applies at once even while paused; a frozen one writes nothing; a
// node's destruction ends its tweens without completing them; killOn ends them where they stand or at the
// end.

#include <gtest/gtest.h>

#include "tests/core/core_fixture.h"

namespace eng::test {
namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        core.scenes({{"One", [](Engine& e) { e.createNode("Box"); }}});
        ASSERT_TRUE(core.engine().loadNow("One"));
        box = core.engine().find("Box");
    }
    CoreEngine core;
    Node* box = nullptr;
};

TEST_F(TweenTest, ZeroLengthAppliesAtOnceWhilePausedAndCompletesOnTheNextStep) {
    Engine& e = core.engine();
    // With the game paused no time passes, so only the call itself can have moved the box.
    e.time().setScale(0);
    int completed = 0;
    e.tweens().move(*box, {3, 4, 0}, 0).onComplete([&] { ++completed; });
    e.tweens().scale(*box, 2.0f, 0);
    EXPECT_EQ(box->position(), (Vec3{3, 4, 0})) << "not applied at once";
    EXPECT_EQ(box->localScale(), (Vec3{2, 2, 2}));
    // onComplete is attached after move returns, so a completion inside move would come too early
    // to be heard.
    EXPECT_EQ(completed, 0);
    core.frames(1);
    EXPECT_EQ(completed, 1);
    core.frames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, PausedGameHoldsARunningTween) {
    Engine& e = core.engine();
    // Linear, so half the time is exactly half the way: 5 after 30 frames.
    e.tweens().moveX(*box, 10, 1.0).setEase(Ease::Linear);
    core.frames(30);
    EXPECT_NEAR(box->position().x, 5, 1e-3);
    e.time().setScale(0);
    core.frames(60);
    EXPECT_NEAR(box->position().x, 5, 1e-3);
    e.time().setScale(1);
    core.frames(30);
    EXPECT_FLOAT_EQ(box->position().x, 10);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    core.engine().tweens().moveX(*box, 1, 1.0);
    core.frames(30);
    EXPECT_NEAR(box->position().x, 0.75, 1e-3);  // 1 - (1 - 0.5)^2
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenWithoutCompleting) {
    Engine& e = core.engine();
    int completed = 0;
    e.tweens().moveX(*box, 1, 0.5).onComplete([&] { ++completed; });
    core.frames(10);
    e.destroy(box);
    // Well past the 30 frames the tween would have lasted. box is gone by now, so only the
    // counters are read.
    core.frames(60);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(e.tweens().active(), 0u);
}

TEST_F(TweenTest, FrozenTweenLeavesLaterWritesStanding) {
    Engine& e = core.engine();
    e.tweens().scale(*box, 0.0f, 1.0).setEase(Ease::Linear);
    e.tweens().moveX(*box, 10, 1.0).setEase(Ease::Linear);
    // Brings both tweens halfway, to scale 0.5 and x 5, the values a frozen tween would put back
    // if it still wrote.
    core.frames(30);
    e.time().setScale(0);
    core.frames(1);
    e.tweens().scale(*box, 1.0f, 0);  // a zero-length tween on the same property
    box->setPosition({-4, 0, 0});     // and a direct set
    core.frames(10);
    EXPECT_EQ(box->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(box->position(), (Vec3{-4, 0, 0}));
    e.time().setScale(1);
    core.frames(1);
    // The tween works from its own start and end, not from the box's present place: one frame on
    // it writes 5 + 10/60, about 5.167, over the -4.
    EXPECT_NEAR(box->position().x, 5 + 10 * kFrame, 1e-3) << "resumes where it left off";
}

TEST_F(TweenTest, KillOnEndsEveryTweenOfTheNodeWhereItStandsOrAtItsEnd) {
    Engine& e = core.engine();
    Node* other = e.createNode("Other");
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "where it stands");
        // Both passes share the box, so the first one's result is cleared.
        box->setPosition({});
        box->setLocalScale({1, 1, 1});
        int completed = 0, followUps = 0;
        e.tweens().moveX(*box, 10, 1.0).setEase(Ease::Linear).onComplete([&] {
            ++completed;
            // Begun while killOn is still at work, this tween must survive it.
            e.tweens().moveY(*box, 3, 1.0).onComplete([&] { ++followUps; });  // started by the completion
        });
        e.tweens().scale(*box, 3.0f, 1.0).setEase(Ease::Linear).setLoops(-1, true);
        e.tweens().value(*box, 0, 1, 1.0, [](float) {}).setDelay(5);  // not started yet
        e.tweens().moveX(*other, 7, 1.0);
        core.frames(30);
        e.tweens().killOn(*box, complete);
        EXPECT_EQ(completed, complete ? 1 : 0);
        // Other's move is left in both passes; completing adds the moveY begun in the callback,
        // which makes 2.
        EXPECT_EQ(e.tweens().active(), complete ? 2u : 1u)
            << "the other node's tween and the follow-up run on";
        if (complete) {
            EXPECT_FLOAT_EQ(box->position().x, 10);
            EXPECT_EQ(box->localScale(), (Vec3{3, 3, 3}));
        } else {
            // Stopped at frame 30 of 60: halfway from 0 to 10 and from 1 to 3.
            EXPECT_NEAR(box->position().x, 5, 1e-3);
            EXPECT_NEAR(box->localScale().x, 2, 1e-3);
        }
        Vec3 held = box->position();
        // 90 frames outlast the follow-up's 60, so it can finish; it moves only y, which leaves x
        // as held.
        core.frames(90);
        EXPECT_FLOAT_EQ(box->position().x, held.x);
        EXPECT_EQ(followUps, complete ? 1 : 0);
        e.tweens().killOn(*other);
    }
}

}  // namespace
}  // namespace eng::test
