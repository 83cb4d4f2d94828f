// The launch: which presses send the character off, and how.

#include <gtest/gtest.h>

#include <cmath>

#include "games/multiplication/mul_shooter_script.h"
#include "games/multiplication/scenes/play_layout.h"
#include "platform/anim/animation_player.h"
#include "platform/core/engine.h"
#include "platform/input/input_router.h"
#include "platform/physics2d/body2d.h"
#include "tests/games/multiplication/mul_app.h"

namespace multiplication::test {
namespace {

// A launch is recognised by a gravity scale of exactly 3 on the current character's body. With no
// character the && stops before the body is read, so the answer is false rather than a crash.
bool launched(MulApp& app) {
    eng::Node* c = app.character();
    return c && c->get<eng::Body2D>()->gravityScale() == 3;
}

TEST(MulLaunch, SpaceSendsTheCharacterOffTheWayItFaces) {
    // Each angle gets a fresh app, because a character that is already flying takes no second
    // launch. The values cover headings below, on and above the horizontal.
    for (float angle : {-30.0f, 0.0f, 20.0f, 60.0f}) {
        MulApp app;
        ASSERT_TRUE(app.play());
        eng::Node* c = app.character();
        auto* shooter = c->get<MulShooterScript>();
        app.launchAt(angle);
        ASSERT_TRUE(launched(app)) << angle;
        auto* body = c->get<eng::Body2D>();
        EXPECT_EQ(body->mass(), 10);
        EXPECT_TRUE(app.controller()->isForceApplied);
        EXPECT_FALSE(c->get<eng::AnimationPlayer>()->enabled());
        EXPECT_FALSE(c->child(1)->activeSelf()) << "the aim goes at the launch";
        EXPECT_TRUE(c->child(0)->activeSelf());

        // Forcevalue × the frame's time, on the template's mass, along the character's own x axis.
        eng::Vec2 v = body->velocity();
        // The push lasts a single frame, so the expected speed is force × frame time / mass. A
        // force held for a second frame would roughly double it and miss the 3 % tolerance by far.
        float speed =
            shooter->Forcevalue * float(app.player().driver().frameSeconds()) / layout::kCharacterMass;
        float heading = std::atan2(v.y, v.x) * eng::kRadToDeg;
        EXPECT_NEAR(v.length(), speed, speed * 0.03f) << angle;
        EXPECT_NEAR(heading, angle, 2) << angle;
        EXPECT_GT(body->angularVelocity(), 0) << "the torque sets it turning";
    }
}

TEST(MulLaunch, APointerPressLaunchesAsSpaceDoes) {
    MulApp app;
    ASSERT_TRUE(app.play());
    app.tapAt({1200, 500});
    EXPECT_TRUE(launched(app));
}

// At 45 degrees a second push would raise both velocity components. So x may not grow by 1 or
// more, and y must have dropped, as gravity alone makes it do while the key press is played.
TEST(MulLaunch, PressesDuringAFlightDoNotPushAgain) {
    MulApp app;
    ASSERT_TRUE(app.play());
    app.launchAt(45);
    auto* body = app.character()->get<eng::Body2D>();
    app.frames(3);
    eng::Vec2 before = body->velocity();
    app.key(eng::Key::Space);
    eng::Vec2 after = body->velocity();
    EXPECT_LT(after.x, before.x + 1) << "no second push";
    EXPECT_LT(after.y, before.y);
}

TEST(MulLaunch, APressOnThePauseControlDoesNotLaunch) {
    MulApp app;
    ASSERT_TRUE(app.play());
    ASSERT_TRUE(app.press("PauseButton"));
    // The control is selected as soon as it is pressed, before the release that completes the
    // click. That selection is what has to hold the launch back in the same press.
    EXPECT_EQ(eng::input(app.engine()).selected()->name(), "PauseButton");
    EXPECT_FALSE(launched(app));
    EXPECT_FALSE(app.controller()->isForceApplied);
    app.release();
    EXPECT_EQ(app.engine().time().scale(), 0);
    // The flag is true here although nothing was launched: pausing raises it as well. That is why
    // launched() reads the gravity scale instead of this flag.
    EXPECT_TRUE(app.controller()->isForceApplied);
    EXPECT_TRUE(app.active("PausePanel"));

    // Space while the pause control is still the selected node launches nothing either.
    ASSERT_TRUE(app.tap("ResumeButton"));
    EXPECT_EQ(app.engine().time().scale(), 1);
    EXPECT_FALSE(app.active("PausePanel"));
    // Selecting the node by hand recreates the case of a running game whose selected node is still
    // the pause control.
    eng::input(app.engine()).setSelected(app.node("PauseButton"));
    app.key(eng::Key::Space);
    EXPECT_FALSE(launched(app));

    // A press elsewhere clears the selection in the same frame, and launches.
    app.tapAt({1200, 500});
    EXPECT_EQ(eng::input(app.engine()).selected(), nullptr);
    EXPECT_TRUE(launched(app));
}

TEST(MulLaunch, WhilePausedNothingLaunchesOrMoves) {
    MulApp app;
    ASSERT_TRUE(app.play());
    ASSERT_TRUE(app.tap("PauseButton"));
    eng::Node* c = app.character();
    float angle = c->eulerAngles().z;
    app.key(eng::Key::Space);
    app.tapAt({1200, 500});
    app.wait(1);
    EXPECT_FALSE(launched(app));
    // The comparison is exact on purpose: with the time scale at 0 the swing may not advance even
    // by a fraction of a degree.
    EXPECT_EQ(c->eulerAngles().z, angle) << "the swing holds while paused";
}

TEST(MulLaunch, PausingInFlightHoldsTheFlightUntilResumed) {
    MulApp app;
    ASSERT_TRUE(app.play());
    app.launchAt(30);
    // Ten frames put the character well into its flight, so the held position is one in mid-air.
    app.frames(10);
    ASSERT_TRUE(app.tap("PauseButton"));
    eng::Vec3 held = app.character()->position();
    app.wait(2);
    EXPECT_EQ(app.character()->position(), held);
    ASSERT_TRUE(app.tap("ResumeButton"));
    // flyUntilLanded gives -1 when its limit passes without a landing, so a positive result proves
    // that the flight went on after the resume.
    EXPECT_GT(app.flyUntilLanded(), 0);
}

}  // namespace
}  // namespace multiplication::test
