// The small transform helpers scripts lean on: turning about a point, pointing the right axis, stepping
// towards a target, and a jump tween to a local position.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/core/core_fixture.h"

namespace eng::test {
namespace {

void expectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class TransformHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        core.scenes({{"One", [](Engine& e) {
                          Node* parent = e.createNode("Parent");
                          // The parent's offset and scale make local and world values differ, so a
                          // helper that mixes them up fails: local (10, 0, 0) is world (120, 50,
                          // 0).
                          parent->setPosition({100, 50, 0});
                          parent->setLocalScale({2, 2, 2});
                          e.createNode("Box", parent);
                      }}});
        ASSERT_TRUE(core.engine().loadNow("One"));
        box = core.engine().find("Box");
    }
    CoreEngine core;
    Node* box = nullptr;
};

TEST_F(TransformHelpersTest, RotateAroundCarriesPositionAndRotation) {
    box->setPosition({110, 50, 0});
    // The box is 10 to the right of the point, so a quarter turn puts it 10 above, and its right
    // axis turns with it.
    box->rotateAround({100, 50, 0}, {0, 0, 1}, 90);
    expectNear(box->position(), {100, 60, 0});
    expectNear(box->right(), {0, 1, 0});
    box->rotateAround({0, 0, 0}, {0, 0, 0}, 45);  // no axis: nothing turns
    expectNear(box->position(), {100, 60, 0});
}

TEST_F(TransformHelpersTest, SetRightPointsTheRightAxisAndIgnoresAZeroDirection) {
    struct Case {
        Vec3 direction;
        float roll;  // expected z angle
    } cases[] = {{{0, 1, 0}, 90}, {{-1, 0, 0}, 180}, {{1, 1, 0}, 45}, {{0, -3, 0}, 270}, {{2, 0, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        box->setRight(c.direction);
        expectNear(box->right(), c.direction.normalized());
        // Facing left could also be reached by half a turn about y; these two checks demand a turn
        // about z alone.
        EXPECT_NEAR(box->eulerAngles().x, 0, 1e-3);
        EXPECT_NEAR(box->eulerAngles().y, 0, 1e-3);
        // The difference is wrapped, so -90 counts as 270 and 359.999 as 0.
        EXPECT_NEAR(wrapDegrees(box->eulerAngles().z - c.roll), 0, 1e-2);
    }
    box->setRight({0, 1, 0});
    Quat before = box->rotation();
    // Normalising a zero vector would divide by zero, hence the check for NaN before the
    // comparison.
    box->setRight({0, 0, 0});
    Quat after = box->rotation();
    EXPECT_FALSE(std::isnan(after.w) || std::isnan(after.x) || std::isnan(after.y) || std::isnan(after.z));
    EXPECT_EQ(before, after);
}

TEST_F(TransformHelpersTest, MoveTowardsStepsWithoutOvershooting) {
    // The distance is 5, so a step of 1 covers a fifth of (3, 4, 0); the step of 10 below stops at
    // the target.
    expectNear(moveTowards(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 1), {0.6f, 0.8f, 0});
    expectNear(moveTowards(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 10), {3, 4, 0});
    expectNear(moveTowards(Vec3{1, 1, 1}, Vec3{1, 1, 1}, 1), {1, 1, 1});
    EXPECT_FLOAT_EQ(moveTowards(2.0f, -1.0f, 0.5f), 1.5f);
    EXPECT_FLOAT_EQ(moveTowards(2.0f, 2.2f, 0.5f), 2.2f);
}

TEST_F(TransformHelpersTest, JumpLocalEndsAtTheLocalPositionAndHopsOnTheWay) {
    Engine& e = core.engine();
    int done = 0;
    // Two hops in 1 s take 30 frames each, so the first peaks at frame 15, where x has gone a
    // quarter of 10.
    e.tweens().jumpLocal(*box, {10, 0, 0}, 5, 2, 1.0).onComplete([&] { ++done; });
    core.frames(15);  // a quarter: the top of the first hop
    EXPECT_NEAR(box->localPosition().x, 2.5, 1e-3);
    EXPECT_NEAR(box->localPosition().y, 5, 1e-3);
    // Five frames past the end, to show that the box stays there and completion comes once.
    core.frames(50);
    expectNear(box->localPosition(), {10, 0, 0});
    expectNear(box->position(), {120, 50, 0});
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace eng::test
