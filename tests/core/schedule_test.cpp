// Named schedules: a repeating one keeps to its grid and runs at most once a frame.

#include <gtest/gtest.h>

#include "tests/core/core_fixture.h"

namespace eng::test {
namespace {

class Ticker : public Script<Ticker> {
public:
    std::vector<uint64_t> frames;
    // Schedules find this method by the name given in describe, so the string there and in the
    // tests must match.
    void Tick() { frames.push_back(time().frame()); }
    static void describe(Describe<Ticker>& d) { d.name("Ticker").op("Tick", &Ticker::Tick); }
};

Ticker& makeTicker(CoreEngine& core) {
    core.scenes({{"One", [](Engine& e) { e.createNode("T")->add<Ticker>(); }}});
    // EXPECT, as a gtest ASSERT cannot be used in a function that returns a value. The reference
    // is good only while core and the node live.
    EXPECT_TRUE(core.engine().loadNow("One"));
    return *core.engine().find("T")->get<Ticker>();
}

TEST(Schedule, RepeatingKeepsToItsGridWithoutDrift) {
    CoreEngine core;
    Ticker& t = makeTicker(core);
    t.scheduleRepeating("Tick", 0.1f, 0.1f);
    core.frames(6000);  // 100 s
    ASSERT_EQ(t.frames.size(), 1000u);
    // Run k is due at 0.1 k s, which is frame 6 k exactly: any drift would move a run by a frame.
    for (size_t k = 1; k <= t.frames.size(); ++k) ASSERT_EQ(t.frames[k - 1], 6 * k) << "run " << k;
}

TEST(Schedule, RepeatingRunsAtMostOncePerFrame) {
    struct Case {
        const char* name;
        float period;
        double frame;
    };
    const Case cases[] = {
        {"period shorter than a frame", 0.004f, kFrame},
        {"long frames (clamped to 0.1 s)", 0.02f, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoreEngine core;
        Ticker& t = makeTicker(core);
        // With no delay the first run falls on frame 1. A 0.004 s period fits four times in a
        // frame and 0.02 s five times in a clamped 0.1 s frame, yet each frame gives one run.
        t.scheduleRepeating("Tick", 0, c.period);
        core.frames(30, c.frame);
        ASSERT_EQ(t.frames.size(), 30u);
        for (size_t i = 0; i < t.frames.size(); ++i) EXPECT_EQ(t.frames[i], i + 1);
    }
}

TEST(Schedule, OnceAfterADelayInGameTimeAndCancelled) {
    CoreEngine core;
    Ticker& t = makeTicker(core);
    t.schedule("Tick", 1.0f);
    core.engine().time().setScale(0);
    core.frames(120);
    EXPECT_TRUE(t.frames.empty());
    core.engine().time().setScale(1);
    core.frames(60);
    // The frame counter goes on while paused: 120 still frames and then 60 for the 1 s delay make
    // 180.
    EXPECT_EQ(t.frames, (std::vector<uint64_t>{180}));
    core.frames(120);
    EXPECT_EQ(t.frames.size(), 1u);

    t.scheduleRepeating("Tick", 0, 0.5f);
    EXPECT_TRUE(t.isScheduled("Tick"));
    // Cancelled before a frame runs; otherwise the zero delay would add a run on the next one.
    t.cancelSchedules();
    EXPECT_FALSE(t.isScheduled("Tick"));
    core.frames(120);
    EXPECT_EQ(t.frames.size(), 1u);
}

TEST(Schedule, EndsWhenItsNodeIsDestroyed) {
    CoreEngine core;
    Ticker& t = makeTicker(core);
    t.scheduleRepeating("Tick", 0, 0.1f);
    core.frames(1);
    ASSERT_EQ(t.frames.size(), 1u);
    core.engine().destroy(&t.node());
    core.frames(60);
    // The ticker went with its node, so t must not be read here and the scheduler is asked
    // instead.
    EXPECT_EQ(core.engine().scheduler().size(), 0u);
}

}  // namespace
}  // namespace eng::test
