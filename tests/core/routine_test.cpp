// Timed routines: a wait's deadline falls on the right frame, and a routine ends with its node wherever it
// waits.

#include <gtest/gtest.h>

#include "tests/core/core_fixture.h"

namespace eng::test {
namespace {

// Each method is a routine with a different kind of wait, and the public counters let a test see
// from outside how far it got.
class Waiter : public Script<Waiter> {
public:
    int resumed = 0;
    uint64_t resumedFrame = 0;
    // Set by WaitOnce and Outer at their very end; EveryFrame has no end and leaves it false.
    bool finished = false;

    Routine WaitOnce(double seconds) {
        co_await wait(seconds);
        ++resumed;
        resumedFrame = time().frame();
        finished = true;
    }
    // Waits twice, so a full run adds 2 to resumed. It leaves finished to Outer, which sets it
    // only once this routine has ended.
    Routine Inner() {
        co_await wait(0.5);
        ++resumed;
        co_await nextFrame();
        ++resumed;
    }
    Routine Outer() {
        co_await Inner();
        finished = true;
    }
    Routine EveryFrame() {
        for (;;) {
            co_await nextFrame();
            ++resumed;
        }
    }
    static void describe(Describe<Waiter>& d) { d.name("Waiter"); }
};

struct WaitCase {
    const char* name;
    std::function<Routine(Waiter&)> make;
};

// Each entry makes a new routine on the given Waiter, so every pairing with kEnds starts from an
// unused one: 3 waits by 4 ends, 12 runs.
const WaitCase kWaits[] = {
    {"a timed wait", [](Waiter& w) { return w.WaitOnce(0.5); }},
    {"a wait inside an awaited routine", [](Waiter& w) { return w.Outer(); }},
    {"a next-frame wait", [](Waiter& w) { return w.EveryFrame(); }},
};

struct EndCase {
    const char* name;
    std::function<void(Engine&, Node& owner, Node& parent)> end;
};

const EndCase kEnds[] = {
    {"owner destroyed", [](Engine& e, Node& owner, Node&) { e.destroy(&owner); }},
    {"owner deactivated", [](Engine&, Node& owner, Node&) { owner.setActive(false); }},
    {"parent deactivated", [](Engine&, Node&, Node& parent) { parent.setActive(false); }},
    {"parent destroyed", [](Engine& e, Node&, Node& parent) { e.destroy(&parent); }},
};

TEST(Routine, EndsWithItsNodeWhereverItWaits) {
    for (const WaitCase& w : kWaits) {
        for (const EndCase& end : kEnds) {
            SCOPED_TRACE(std::string(w.name) + ", " + end.name);
            CoreEngine core;
            core.scenes(
                {{"One", [](Engine& e) { e.createNode("Owner", e.createNode("Parent"))->add<Waiter>(); }}});
            Engine& e = core.engine();
            ASSERT_TRUE(e.loadNow("One"));
            Node* parent = e.find("Parent");
            Node* owner = e.find("Owner");
            auto* waiter = owner->get<Waiter>();
            // Tells after the end whether the component still exists; the plain pointer must not
            // be read once its node may be gone.
            Ref<Waiter> alive = waiter;
            waiter->startRoutine(w.make(*waiter));
            core.frames(2);  // well inside every wait but the next-frame one
            // 2 for the next-frame routine, which resumed on both frames, and 0 for the other two,
            // whose 0.5 s wait takes 30 frames.
            int resumedBefore = waiter->resumed;
            end.end(e, *owner, *parent);
            // Checked before another frame runs: the routine, and an inner one it awaits, must be
            // gone as soon as the node ends, not at the next update.
            EXPECT_EQ(e.routines().active(), 0u);
            core.frames(120);
            // A destroyed owner is freed, so only a deactivated one can still be read.
            if (alive) {
                EXPECT_EQ(alive->resumed, resumedBefore);
                EXPECT_FALSE(alive->finished);
                // Coming back does not bring the routine back either.
                parent->setActive(true);
                owner->setActive(true);
                core.frames(60);
                EXPECT_EQ(alive->resumed, resumedBefore);
            }
            EXPECT_EQ(e.routines().active(), 0u);
        }
    }
}

TEST(Routine, BelongsToTheBehaviourThatStartedIt) {
    CoreEngine core;
    core.scenes({{"One", [](Engine& e) {
                      e.createNode("Starter")->add<Waiter>();
                      e.createNode("Source")->add<Waiter>();
                  }}});
    Engine& e = core.engine();
    ASSERT_TRUE(e.loadNow("One"));
    auto* starter = e.find("Starter")->get<Waiter>();
    auto* source = e.find("Source")->get<Waiter>();
    // The routine is Source's method but Starter starts it: Starter's node decides its life.
    starter->startRoutine(source->EveryFrame());
    core.frames(3);
    EXPECT_EQ(source->resumed, 3);
    e.find("Source")->setActive(false);
    core.frames(3);
    // EveryFrame counts on Source, the object it was called on, so the count still rises with
    // Source inactive: 3 + 3 frames.
    EXPECT_EQ(source->resumed, 6);
    e.find("Starter")->setActive(false);
    core.frames(3);
    EXPECT_EQ(source->resumed, 6);
}

TEST(Routine, OneSecondWaitResumesOnTheSixtiethFrameAfterItBegan) {
    // Started after many frames too, where a running sum of 1/60 has drifted from k/60.
    for (int startFrame : {0, 1, 7, 1000, 100000}) {
        SCOPED_TRACE("started after frame " + std::to_string(startFrame));
        CoreEngine core;
        core.scenes({{"One", [](Engine& e) { e.createNode("W")->add<Waiter>(); }}});
        Engine& e = core.engine();
        ASSERT_TRUE(e.loadNow("One"));
        // Frame numbers begin at 0 after loading, so a start at 7 must resume at 7 + 60 = 67.
        core.frames(startFrame);
        auto* w = e.find("W")->get<Waiter>();
        w->startRoutine(w->WaitOnce(1.0));
        core.frames(59);
        EXPECT_EQ(w->resumed, 0) << "resumed a frame early";
        core.frames(1);
        EXPECT_EQ(w->resumed, 1) << "slipped past the 60th frame";
        EXPECT_EQ(w->resumedFrame, uint64_t(startFrame + 60));
    }
}

TEST(Routine, WaitsFollowGameTimeAndNeverEndInTheFrameTheyBegan) {
    CoreEngine core;
    core.scenes({{"One", [](Engine& e) { e.createNode("W")->add<Waiter>(); }}});
    Engine& e = core.engine();
    ASSERT_TRUE(e.loadNow("One"));
    auto* w = e.find("W")->get<Waiter>();
    w->startRoutine(w->WaitOnce(0));
    // Even a wait of 0 suspends: nothing has resumed when startRoutine returns, and the next frame
    // resumes it.
    EXPECT_EQ(w->resumed, 0);
    core.frames(1);
    EXPECT_EQ(w->resumed, 1);

    w->startRoutine(w->WaitOnce(0.5));
    e.time().setScale(0);
    core.frames(120);
    EXPECT_EQ(w->resumed, 1) << "a paused game must not end a wait";
    // The pause used up none of the 0.5 s. At half speed a frame passes 1/120 s of game time, so
    // the wait takes 60 frames and the 59th must still find it waiting.
    e.time().setScale(0.5f);
    core.frames(59);
    EXPECT_EQ(w->resumed, 1);
    core.frames(1);
    EXPECT_EQ(w->resumed, 2);
}

}  // namespace
}  // namespace eng::test
