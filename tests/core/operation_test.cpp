// Operations run by name: a name the class lacks, or an argument of the wrong kind, writes one log line and
// does nothing else.

#include <gtest/gtest.h>

#include "tests/core/core_fixture.h"

namespace eng::test {
namespace {

class Operations : public ::testing::Test {
protected:
    void SetUp() override {
        core.scenes({{"One", [](Engine& e) { e.createNode("Target")->add<Probe>(); }}});
        ASSERT_TRUE(core.engine().loadNow("One"));
        target = core.engine().find("Target");
        // Attached after the load, when the probe has already started, so no "start" line is
        // recorded. Both tests that read the trace rely on it being empty at first.
        target->get<Probe>()->trace = &trace;
    }
    CoreEngine core;
    Node* target = nullptr;
    std::vector<std::string> trace;
};

TEST_F(Operations, KnownOperationsRunWithTheirArgument) {
    Engine& e = core.engine();
    EXPECT_TRUE(e.run(*target, "Ping"));
    // Value(3) holds an int and Value(4.0f) a float. Both reach Take as whole numbers; 1.5f is
    // refused in the next test because it can't be converted without loss.
    EXPECT_TRUE(e.run(*target, "Take", Value(3)));
    EXPECT_TRUE(e.run(*target, "Take", Value(4.0f)));  // a whole float is an int
    EXPECT_EQ(trace, (std::vector<std::string>{"Ping Target", "Take 3", "Take 4"}));
}

TEST_F(Operations, UnknownOrMismatchedWritesOneLineAndDoesNothing) {
    struct Case {
        const char* name;
        std::function<bool(Engine&, Node&)> run;
        // Text the log line must contain, so the message names the operation that was refused.
        const char* mentions;
    };
    const Case cases[] = {
        {"unknown on a node", [](Engine& e, Node& n) { return e.run(n, "Explode"); }, "Explode"},
        {"unknown on a behaviour", [](Engine&, Node& n) { return n.get<Probe>()->run("Vanish"); }, "Vanish"},
        {"wrong argument kind", [](Engine& e, Node& n) { return e.run(n, "Take", Value(std::string("x"))); },
         "Take"},
        {"fractional for a whole number", [](Engine& e, Node& n) { return e.run(n, "Take", Value(1.5f)); },
         "Take"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t before = core.logLines();
        EXPECT_FALSE(c.run(core.engine(), *target));
        // An ASSERT, because back() below needs at least one line and must read the one this case
        // wrote.
        ASSERT_EQ(core.logLines(), before + 1);
        EXPECT_NE(core.engine().log().lines().back().find(c.mentions), std::string::npos);
        // The trace is shared by all the cases and never cleared, so a single operation that ran
        // by mistake would show here.
        EXPECT_TRUE(trace.empty());
    }
}

// The delay of 0.1 s is over after about 6 frames. The other frames, up to 0.5 s in all, show that
// the operation isn't tried again, as each further try would add a line.
TEST_F(Operations, UnknownScheduledOperationWritesOneLinePerRun) {
    size_t before = core.logLines();
    target->get<Probe>()->schedule("Nothing", 0.1f);
    core.frames(30);
    EXPECT_EQ(core.logLines(), before + 1);
}

}  // namespace
}  // namespace eng::test
