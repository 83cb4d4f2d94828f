// Destroying and loading take effect at the end of the frame; kept-alive nodes survive a load; a load of a
// scene the build list lacks changes nothing but the log; a load waits for its scene's data.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/core/core_fixture.h"

namespace eng::test {
namespace {

// Each test registers its scenes with a CoreEngine, loads the first through loadNow, then steps
// frames and looks at what is left. Probe callbacks observe from inside a frame, where requests
// are still waiting; the test body observes between frames, once they have been carried out. A Ref
// reads null after its object is freed, so it can be held across that point where a plain pointer
// would dangle. Nodes update in the order they were created, and several tests rely on this to
// place an observer after the node that acts.
TEST(Destroy, NodeIsHiddenAtOnceAndFreedAtTheEndOfTheFrame) {
    CoreEngine core;
    Ref<Node> target;
    bool seenDuringFrame = false;
    int targetUpdatesAfter = -1;
    core.scenes({{"One", [&](Engine& e) {
                      auto* killer = e.createNode("Killer")->add<Probe>();
                      Node* t = e.createNode("Target");
                      e.createNode("Child", t);
                      auto* victim = t->add<Probe>();
                      auto* witness = e.createNode("Witness")->add<Probe>();
                      // The node pointer is copied into the callback because it is a local of the
                      // builder, which has returned long before the first update runs.
                      killer->onUpdate = [t](Probe& self) {
                          if (self.updates == 2) self.destroy(t);
                      };
                      // Created last, so in frame 2 it runs after the killer has acted and after
                      // the victim's turn has been passed over.
                      witness->onUpdate = [&, victim](Probe& self) {
                          if (self.updates != 2) return;
                          // Later in the same frame: not found, no more updates, but not freed yet.
                          seenDuringFrame = target.get() != nullptr && self.find("Target") == nullptr &&
                                            self.find("Child") == nullptr;
                          // Reading through the plain pointer works here only because the node's
                          // memory lasts until the frame ends. The count is 1: the victim updated
                          // in frame 1 and was skipped in frame 2.
                          targetUpdatesAfter = victim->updates;
                      };
                  }}});
    Engine& e = core.engine();
    ASSERT_TRUE(e.loadNow("One"));
    // The node exists only once the scene is loaded. The witness holds this Ref by reference and
    // first reads it in frame 2, so setting it now is early enough.
    target = e.find("Target");
    core.frames(2);
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_EQ(targetUpdatesAfter, 1) << "a node destroyed earlier in the frame must not update";
    EXPECT_EQ(target.get(), nullptr);
    EXPECT_EQ(e.find("Killer")->get<Probe>()->updates, 2);
}

TEST(Destroy, DelayedDestroyWaitsInGameTime) {
    CoreEngine core;
    core.scenes({{"One", [](Engine& e) { e.createNode("Target"); }}});
    Engine& e = core.engine();
    ASSERT_TRUE(e.loadNow("One"));
    Ref<Node> target = e.find("Target");
    // At 1/60 s a frame, 0.5 s of game time is 30 frames.
    e.destroy(target.get(), 0.5);
    e.time().setScale(0);
    // Sixty frames are a full second of real time, twice the delay, but at scale 0 they add
    // nothing to game time.
    core.frames(60);
    EXPECT_NE(target.get(), nullptr) << "a paused game must not reach the deadline";
    e.time().setScale(1);
    // 29 frames come to about 0.483 s, just short of the deadline; the single frame after them
    // reaches it.
    core.frames(29);
    EXPECT_NE(target.get(), nullptr);
    core.frames(1);
    EXPECT_EQ(target.get(), nullptr);
}

TEST(Load, HappensAtTheEndOfTheFrameAndTheLastRequestWins) {
    CoreEngine core;
    std::string sceneSeenLater;
    core.scenes({{"One",
                  [&](Engine& e) {
                      e.createNode("Asker")->add<Probe>()->onUpdate = [](Probe& self) {
                          self.scenes().load("Two");
                          self.scenes().load("Three");
                      };
                      // Made after the asker, so both requests are already in when it reads the
                      // current scene's name.
                      e.createNode("Later")->add<Probe>()->onUpdate = [&](Probe& self) {
                          sceneSeenLater = self.scenes().currentName();
                      };
                  }},
                 {"Two", [](Engine& e) { e.createNode("InTwo"); }},
                 {"Three", [](Engine& e) { e.createNode("InThree"); }}});
    Engine& e = core.engine();
    ASSERT_TRUE(e.loadNow("One"));
    Ref<Node> asker = e.find("Asker");
    core.frames(1);
    EXPECT_EQ(sceneSeenLater, "One");
    EXPECT_EQ(e.scenes().currentName(), "Three");
    EXPECT_EQ(asker.get(), nullptr);
    EXPECT_EQ(e.find("InTwo"), nullptr);
    EXPECT_NE(e.find("InThree"), nullptr);
}

TEST(Load, KeptAliveNodesSurviveWithTheirChildrenAndKeepRunning) {
    CoreEngine core;
    int awakes = 0;
    // The count lives in the test, not in the component, so a second awake would show even if it
    // came from a new copy of the node.
    struct Counter : Script<Counter> {
        int* awakes = nullptr;
        void awake() override { ++*awakes; }
        static void describe(Describe<Counter>& d) { d.name("Counter"); }
    };
    core.scenes({{"One",
                  [&](Engine& e) {
                      Node* music = e.createNode("Music");
                      e.createNode("Track", music);
                      // The pointer is set after add returns, which works because awake is held
                      // back until the builder is done; run inside add, it would write through
                      // null.
                      music->add<Counter>()->awakes = &awakes;
                      music->add<Probe>();
                      // Only the parent is marked. The track is kept as its child, while the
                      // scenery, left unmarked, goes with its scene.
                      e.keepAlive(music);
                      e.createNode("Scenery");
                  }},
                 {"Two", [](Engine& e) { e.createNode("Other"); }}});
    Engine& e = core.engine();
    ASSERT_TRUE(e.loadNow("One"));
    Ref<Node> music = e.find("Music");
    core.frames(1);
    e.scenes().load("Two");
    core.frames(1);
    ASSERT_EQ(e.scenes().currentName(), "Two");
    ASSERT_NE(music.get(), nullptr);
    EXPECT_EQ(e.find("Music"), music.get());
    EXPECT_NE(e.find("Track"), nullptr);
    EXPECT_EQ(e.find("Scenery"), nullptr);
    EXPECT_EQ(awakes, 1) << "a surviving node is not woken again";
    // Counted after the load, so the three updates that follow can only have come in the new
    // scene.
    int before = music->get<Probe>()->updates;
    core.frames(3);
    EXPECT_EQ(music->get<Probe>()->updates, before + 3);
}

TEST(Load, TimeScaleSurvivesALoad) {
    CoreEngine core;
    core.scenes({{"One", [](Engine&) {}}, {"Two", [](Engine&) {}}});
    Engine& e = core.engine();
    ASSERT_TRUE(e.loadNow("One"));
    e.time().setScale(0);
    e.scenes().load("Two");
    // The load goes through although game time stands still: it depends on frames, not on the
    // clock.
    core.frames(1);
    ASSERT_EQ(e.scenes().currentName(), "Two");
    EXPECT_EQ(e.time().scale(), 0.0f);
}

TEST(Load, UnknownNameOrPositionWritesOneLineAndKeepsTheScene) {
    struct Case {
        const char* what;
        // The result tells whether the request was accepted. A position counts from 0 in the build
        // list, so with two scenes only 0 and 1 exist.
        std::function<bool(SceneManager&)> load;
    };
    const Case cases[] = {
        {"unknown name", [](SceneManager& s) { return s.load("Nowhere"); }},
        {"position past the end", [](SceneManager& s) { return s.load(7); }},
        {"negative position", [](SceneManager& s) { return s.load(-1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine for each case keeps one refusal's log line out of the next case's count.
        CoreEngine core;
        core.scenes({{"One", [](Engine& e) { e.createNode("Here"); }}, {"Two", [](Engine&) {}}});
        Engine& e = core.engine();
        ASSERT_TRUE(e.loadNow("One"));
        Ref<Node> here = e.find("Here");
        size_t before = core.logLines();
        EXPECT_FALSE(c.load(e.scenes()));
        // Two frames, so that a refused request left pending, or one logged again each frame,
        // would show.
        core.frames(2);
        EXPECT_EQ(core.logLines(), before + 1);
        EXPECT_EQ(e.scenes().currentName(), "One");
        EXPECT_NE(here.get(), nullptr);
    }
}

TEST(Load, AnUnknownRequestDoesNotCancelAnEarlierGoodOne) {
    CoreEngine core;
    core.scenes({{"One", [](Engine&) {}}, {"Two", [](Engine&) {}}});
    Engine& e = core.engine();
    ASSERT_TRUE(e.loadNow("One"));
    e.scenes().load("Two");
    // The refusal leaves the pending request as it was, so the frame's end still finds "Two".
    e.scenes().load("Nowhere");
    core.frames(1);
    EXPECT_EQ(e.scenes().currentName(), "Two");
}

TEST(Load, WaitsForItsDataWhileTheSceneBeforeItRuns) {
    CoreEngine core;
    // The transparent comparison lets the gate look up a string_view without building a string.
    std::set<std::string, std::less<>> in = {"One"};
    std::vector<std::string> asked;
    // The gate holds the set by reference, so adding a name later opens it for that scene.
    // Recording each question lets the test count them.
    core.catalogue().setDataGate([&](std::string_view scene) {
        asked.emplace_back(scene);
        return in.count(scene) > 0;
    });
    core.scenes({{"One", [](Engine& e) { e.createNode("Here")->add<Probe>(); }},
                 {"Two", [](Engine& e) { e.createNode("There"); }}});
    Engine& e = core.engine();
    ASSERT_TRUE(e.loadNow("One"));
    Ref<Node> here = e.find("Here");
    core.frames(1);
    e.scenes().load("Two");
    const int before = here->get<Probe>()->updates;
    core.frames(3);
    EXPECT_EQ(e.scenes().currentName(), "One");
    EXPECT_EQ(here->get<Probe>()->updates, before + 3) << "the scene before goes on while the data comes";
    EXPECT_TRUE(e.scenes().loadPending());
    EXPECT_EQ(e.stillFor(), 0) << "frames go on, to see the data arrive";
    // Three frames give three questions, so load() itself does not ask; if it did, the count would
    // be 4.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "Two"), 3) << "asked once a frame";

    in.insert("Two");
    // The gate is asked again in this frame, and the switch follows at its end with no second call
    // to load.
    core.frames(1);
    EXPECT_EQ(e.scenes().currentName(), "Two");
    EXPECT_EQ(here.get(), nullptr);
    EXPECT_NE(e.find("There"), nullptr);
}

TEST(Load, AStartInASceneWhoseDataIsNotInLoadsItWithTheFirstFrameAfter) {
    CoreEngine core;
    bool in = false;
    core.catalogue().setDataGate([&](std::string_view) { return in; });
    core.scenes({{"One", [](Engine& e) { e.createNode("Here"); }}});
    Engine& e = core.engine();
    // True here means the request was taken, not that the scene is in: the gate is still shut.
    ASSERT_TRUE(e.loadNow("One"));
    core.frames(2);
    EXPECT_EQ(e.scenes().currentName(), "");
    EXPECT_EQ(e.find("Here"), nullptr);
    in = true;
    // The request made by loadNow has been kept through the frames before, so an ordinary frame is
    // enough to finish it.
    core.frames(1);
    EXPECT_EQ(e.scenes().currentName(), "One");
    EXPECT_NE(e.find("Here"), nullptr);
}

// A script may name a field of its own "life" (a list of life icons, say) and still be referred to.
class WithLifeField : public Script<WithLifeField> {
public:
    // In C++ a field hides a base class's member of the same name, so code that looked up "life"
    // through the script's own type would find this list instead.
    std::vector<Ref<Node>> life;
    static void describe(Describe<WithLifeField>& d) {
        d.name("WithLifeField").field("life", &WithLifeField::life);
    }
};

TEST(Destroy, ARefToAScriptWithAFieldNamedLifeFollowsTheScript) {
    CoreEngine core;
    core.scenes({{"One", [](Engine& e) { e.createNode("Holder")->add<WithLifeField>(); }}});
    Engine& e = core.engine();
    ASSERT_TRUE(e.loadNow("One"));
    Node* holder = e.find("Holder");
    Ref<WithLifeField> ref = holder->get<WithLifeField>();
    EXPECT_NE(ref.get(), nullptr);
    // Destroying the node takes its components with it, so a Ref to the script, not only one to
    // the node, must turn null.
    e.destroy(holder);
    core.frames(1);
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace eng::test
