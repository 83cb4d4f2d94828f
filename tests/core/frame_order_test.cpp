// The order of one frame, which every game script relies on.

#include <gtest/gtest.h>

#include "platform/core/system.h"
#include "tests/core/core_fixture.h"

namespace eng::test {
namespace {

// Shared by the system, the behaviour and the tween callbacks, none of which can reach the
// fixture. It is null outside a test, and then nothing is recorded.
std::vector<std::string>* gTrace = nullptr;

// The engine outlives the test body, and frees its nodes after the trace is gone.
void note(std::string step) {
    if (gTrace) gTrace->push_back(std::move(step));
}

// Leaves one word in the trace for each hook the engine calls on a system, which shows where
// systems come in between the behaviours' own steps.
class StepSystem : public System {
public:
    explicit StepSystem(Engine&) {}
    void collectInput() override { note("input"); }
    void fixedStep(double) override { note("physics"); }
    void deliverInput() override { note("events"); }
    void endFrame(double) override { note("end"); }
    void nodeRemoved(Node& n) override { note("removed " + n.name()); }
    void sceneUnloaded() override { note("unloaded"); }
};

// The behaviour's side of a frame: start, update, a scheduled operation, a routine and a tween
// each leave their own word.
class Order : public Script<Order> {
public:
    void Tick() { note("schedule"); }
    Routine Loop() {
        for (;;) {
            // The wait comes before the note, so the routine stays silent in the frame that starts
            // it and first speaks in the next one. With the two swapped, "routine" would already
            // appear in the first list of the test below.
            co_await nextFrame();
            note("routine");
        }
    }
    void start() override {
        note("start");
        // No delay and a period of 0.02 s, the same as the test's frame time, so the operation is
        // due exactly once in each frame.
        scheduleRepeating("Tick", 0, 0.02f);
        startRoutine(Loop());
        // Long enough to be still running in both of the test's frames, so it notes "tween" in
        // each.
        tweens().add(node(), 100, [](float) { note("tween"); });
    }
    void update(float) override { note("update"); }
    static void describe(Describe<Order>& d) { d.name("Order").op("Tick", &Order::Tick); }
};

// TearDown clears gTrace before the members are destroyed, so whatever the engine notes while it
// shuts down is dropped.
class FrameOrder : public ::testing::Test {
protected:
    void SetUp() override { gTrace = &trace; }
    void TearDown() override { gTrace = nullptr; }
    std::vector<std::string> trace;
    CoreEngine core;
};

TEST_F(FrameOrder, StepsRunInTheDocumentedOrder) {
    core.scenes({{"One", [](Engine&) {}}});
    Engine& e = core.engine();
    e.system<StepSystem>();
    ASSERT_TRUE(e.loadNow("One"));
    // Made between frames, so its first run is step 2 of the next frame.
    e.createNode("Runner")->add<Order>();
    trace.clear();

    // A frame of exactly one physics step, so every step shows up once.
    e.frame(0.02);
    EXPECT_EQ(trace, (std::vector<std::string>{"input", "start", "physics", "events", "update", "schedule",
                                               "tween", "end"}));

    // Against the first frame, "start" is gone, since it runs once, and "routine" now appears
    // between the schedule and the tweens.
    trace.clear();
    e.frame(0.02);
    EXPECT_EQ(trace, (std::vector<std::string>{"input", "physics", "events", "update", "schedule", "routine",
                                               "tween", "end"}));
}

// Doomed is destroyed and the load is requested during the update, yet both take effect only after
// the tweens. The frame lasts 1/60 s, less than the 0.02 s physics step, so "physics" is missing
// from the expected list. The driver's update isn't listed either, because its probe has no trace.
TEST_F(FrameOrder, RemovalsThenTheLoadComeAfterTweensAndBeforeTheFrameEnds) {
    core.scenes({{"One",
                  [](Engine& e) {
                      e.createNode("Doomed");
                      auto* p = e.createNode("Driver")->add<Probe>();
                      p->onUpdate = [](Probe& self) {
                          self.destroy(self.find("Doomed"));
                          self.scenes().load("Two");
                      };
                  }},
                 {"Two", [](Engine& e) { e.createNode("Fresh"); }}});
    Engine& e = core.engine();
    e.system<StepSystem>();
    ASSERT_TRUE(e.loadNow("One"));
    e.tweens().add(*e.find("Driver"), 100, [](float) { note("tween"); });
    trace.clear();

    e.frame(kFrame);
    // Doomed is freed first (step 7), then the load frees the rest of the scene and builds Two.
    std::vector<std::string> want = {"input",    "events",         "tween", "removed Doomed",
                                     "unloaded", "removed Driver", "end"};
    EXPECT_EQ(trace, want);
    EXPECT_EQ(e.scenes().currentName(), "Two");
    EXPECT_NE(e.find("Fresh"), nullptr);
}

TEST_F(FrameOrder, LoadedSceneHasItsFirstRunBeforeItsFirstFrame) {
    // The trace is set after add returns and still catches "start", so start must run later than
    // add, once the builder is done.
    core.scenes({{"One", [](Engine& e) { e.createNode("Runner")->add<Probe>()->trace = gTrace; }}});
    ASSERT_TRUE(core.engine().loadNow("One"));
    EXPECT_EQ(trace, (std::vector<std::string>{"start Runner"}));
    core.frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"start Runner", "update Runner"}));
}

TEST_F(FrameOrder, BehavioursUpdateInCreationOrderAndNewOnesWaitForTheNextFrame) {
    core.scenes({{"One", [](Engine& e) {
                      for (const char* name : {"A", "B", "C"})
                          e.createNode(name)->add<Probe>()->trace = gTrace;
                      e.find("B")->get<Probe>()->onUpdate = [](Probe& self) {
                          // Limits B to one new node; otherwise each frame would add another
                          // "Late".
                          if (self.updates == 1)
                              self.engine().createNode("Late")->add<Probe>()->trace = gTrace;
                      };
                  }}});
    Engine& e = core.engine();
    ASSERT_TRUE(e.loadNow("One"));
    e.frame(kFrame);
    EXPECT_EQ(trace, (std::vector<std::string>{"start A", "start B", "start C", "update A", "update B",
                                               "update C"}));
    trace.clear();
    e.frame(kFrame);
    // Late starts before any update of this frame, but updates last because it was created last.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"start Late", "update A", "update B", "update C", "update Late"}));
}

// Real time adds up the clamped frames and ignores the scale: 0.1 + 1/60 + 1/60. The behaviour
// sees scaled steps: 0.1, then 2/60, then 0. Three recorded steps prove that update still ran in
// the paused frame.
TEST_F(FrameOrder, GameTimeIsClampedRealTimeTimesTheScaleAndPausedUpdatesStillRun) {
    std::vector<float> dts;
    core.scenes({{"One", [&](Engine& e) {
                      e.createNode("P")->add<Probe>()->onUpdate = [&](Probe& self) {
                          dts.push_back(self.time().deltaTime());
                      };
                  }}});
    Engine& e = core.engine();
    ASSERT_TRUE(e.loadNow("One"));
    e.frame(1.0);  // a stall: clamped to 0.1 s
    EXPECT_DOUBLE_EQ(e.time().now(), 0.1);
    e.time().setScale(2);
    e.frame(kFrame);
    e.time().setScale(0);
    e.frame(kFrame);
    EXPECT_DOUBLE_EQ(e.time().realNow(), 0.1 + 2 * kFrame);
    ASSERT_EQ(dts.size(), 3u);
    EXPECT_FLOAT_EQ(dts[0], 0.1f);
    EXPECT_FLOAT_EQ(dts[1], float(2 * kFrame));
    EXPECT_EQ(dts[2], 0.0f);
}

}  // namespace
}  // namespace eng::test
