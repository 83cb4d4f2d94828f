// Tweens in game time: a zero-length one applies at once even while paused; a node's destruction ends its
// tweens without completing them.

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
    e.time().setScale(0);
    int completed = 0;
    e.tweens().move(*box, {3, 4, 0}, 0).onComplete([&] { ++completed; });
    e.tweens().scale(*box, 2.0f, 0);
    EXPECT_EQ(box->position(), (Vec3{3, 4, 0})) << "not applied at once";
    EXPECT_EQ(box->localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(completed, 0);
    core.frames(1);
    EXPECT_EQ(completed, 1);
    core.frames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, PausedGameHoldsARunningTween) {
    Engine& e = core.engine();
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
    core.frames(60);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(e.tweens().active(), 0u);
}

}  // namespace
}  // namespace eng::test
