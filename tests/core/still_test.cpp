// A still screen: how long the engine can go without frames, and time handed over after such a sleep. The
// window front end sleeps that long when a frame changed nothing on screen.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/anim/animation_player.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/effects/particle_effect.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "tests/core/core_fixture.h"

namespace eng::test {
namespace {

// What stillFor returns when no deadline is ahead.
constexpr double kForever = std::numeric_limits<double>::infinity();

// A script with nothing to do each frame: buttons' handlers, menus.
struct Menu : Script<Menu> {
    static void describe(Describe<Menu>& d) { d.name("Menu").op("Open", &Menu::Open); }
    void Open() { ++opened; }
    int opened = 0;
};
// A script that steps each frame.
struct Spinner : Script<Spinner> {
    static void describe(Describe<Spinner>& d) { d.name("Spinner"); }
    // Merely having an update of its own makes the engine need each next frame; Menu has none and
    // lets it rest.
    void update(float dt) override { node().rotateAround({}, {0, 0, 1}, 90 * dt); }
};

// done is held by reference across the wait, so it must outlive any frame that could resume the
// routine.
Routine waitThenNote(double seconds, int& done) {
    co_await wait(seconds);
    ++done;
}
Routine frameByFrame() {
    for (;;) co_await nextFrame();
}

class StillTest : public ::testing::Test {
protected:
    // Each test begins one frame in, with a lone Menu that asks for no frames.
    void SetUp() override {
        core.scenes({{"One", [](Engine& e) { e.createNode("Root")->add<Menu>(); }}});
        ASSERT_TRUE(core.engine().loadNow("One"));
        root = core.engine().find("Root");
        menu = root->get<Menu>();
        core.frames(1);
    }
    double still() { return core.engine().stillFor(); }
    CoreEngine core;
    Node* root = nullptr;
    Menu* menu = nullptr;
};

TEST_F(StillTest, WhatKeepsFramesComingAndWhatOnlySetsADeadline) {
    Engine& e = core.engine();
    EXPECT_EQ(still(), kForever) << "a menu waiting for a tap";

    struct Case {
        const char* what;
        std::function<void()> make;
        // The figure before the one frame run after make; that frame is taken off in the check
        // below.
        double expected;  // real seconds; 0 needs the next frame
    };
    int done = 0;
    const Case cases[] = {
        {"a tween", [&] { e.tweens().moveX(*root, 5, 1.0); }, 0},
        {"a script with its own update", [&] { e.createNode("Wheel")->add<Spinner>(); }, 0},
        {"a routine waiting for the next frame", [&] { menu->startRoutine(frameByFrame()); }, 0},
        {"a routine waiting 2 s", [&] { menu->startRoutine(waitThenNote(2, done)); }, 2},
        {"a routine waiting 2 s at half speed",
         [&] {
             // At half speed 2 s of game time take 4 s of real time, and stillFor answers in real
             // time.
             e.time().setScale(0.5f);
             menu->startRoutine(waitThenNote(2, done));
         },
         4},
        {"a routine waiting while paused",
         [&] {
             // Game time stands still, so the deadline never comes nearer.
             e.time().setScale(0);
             menu->startRoutine(waitThenNote(2, done));
         },
         kForever},
        {"a schedule in 3 s", [&] { menu->schedule("Open", 3); }, 3},
        {"a delayed destroy", [&] { e.destroy(e.createNode("Old"), 1.5); }, 1.5},
        {"a particle effect", [&] { e.createNode("Splash")->add<ParticleEffect>(); }, 0},
        {"a falling body",
         [&] {
             Node* ball = e.createNode("Ball");
             ball->add<Body2D>();
             ball->add<CircleCollider2D>(0.5f);
         },
         0},
        {"a held pointer",
         [&] {
             e.inputQueue().pointerDown({10, 10});
         },
         0},
        {"a sound of 0.5 s",
         [&] {
             Clip c = Clip(std::make_shared<ClipData>(ClipData{"ding", "memory/ding.wav", 0.5}));
             auto* src = e.createNode("Speaker")->add<AudioSource>();
             src->setClip(c);
             src->play();
         },
         0.5},
        {"a stopped animation player", [&] { e.createNode("Puppet")->add<AnimationPlayer>(); }, kForever},
    };
    // The cases capture by reference, so make uses the menu and root found anew here, not those
    // from when the table was built.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core.scenes({{"Fresh", [](Engine& en) { en.createNode("Root")->add<Menu>(); }}});
        ASSERT_TRUE(e.loadNow("Fresh"));
        // Earlier cases change the scale and start a tween, so both are put back before the
        // baseline is checked.
        e.time().setScale(1);
        e.tweens().clear();
        root = e.find("Root");
        menu = root->get<Menu>();
        core.frames(1);
        ASSERT_EQ(still(), kForever);
        c.make();
        core.frames(1);
        // Infinity minus infinity is not a number, so EXPECT_NEAR cannot compare the unlimited
        // case, and 0 must be exact. Other deadlines are one frame nearer by now: 2 s reads about
        // 1.983.
        if (c.expected == 0 || c.expected == kForever)
            EXPECT_EQ(still(), c.expected);
        else
            EXPECT_NEAR(still(), c.expected - kFrame, 1e-6);
        // Ends the press made by the held-pointer case, so it cannot reach the next case; the
        // others made none.
        e.inputQueue().pointerUp({10, 10});
    }
}

TEST_F(StillTest, TimeHandedOverAfterASleepBringsDeadlinesDueOnTime) {
    Engine& e = core.engine();
    int done = 0;
    menu->startRoutine(waitThenNote(2, done));
    menu->schedule("Open", 5);
    Node* old = e.createNode("Old");
    e.destroy(old, 3);
    Ref<Node> oldRef(old);

    // The nearest of three deadlines, at 2, 3 and 5 s; no frame has run since they were set, so it
    // is the full 2 s.
    const double first = still();
    EXPECT_NEAR(first, 2, 1e-9);
    e.passStill(first);
    core.frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(menu->opened, 0);
    // The last frame used 1/60 s of the second between the first two deadlines, so still() is now
    // 1 - 1/60 s. Asking again each time keeps the sleep from passing the next deadline.
    e.passStill(still());
    core.frames(1);
    EXPECT_FALSE(oldRef) << "the delayed destroy came due";
    e.passStill(still());
    core.frames(1);
    EXPECT_EQ(menu->opened, 1);
    EXPECT_EQ(still(), kForever);
    // Made one frame in; the last deadline came due one frame before the clock stands now.
    EXPECT_NEAR(e.time().now(), 5 + 2 * kFrame, 1e-6) << "the game clock kept up with the time slept";
}

TEST_F(StillTest, ASoundEndsOnTimeAcrossASleep) {
    Engine& e = core.engine();
    Clip c = Clip(std::make_shared<ClipData>(ClipData{"ding", "memory/ding.wav", 0.5}));
    auto* src = root->add<AudioSource>();
    src->setClip(c);
    src->play();
    core.frames(1);
    // About 0.483 s: the 0.5 s clip less the frame already played.
    e.passStill(still());
    core.frames(1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(still(), kForever);
}

}  // namespace
}  // namespace eng::test
