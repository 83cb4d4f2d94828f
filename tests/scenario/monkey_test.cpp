// The monkey: a clean run passes and replays the same from its seed; each fault it looks for fails the run
// with the seed, the step and the replay line.

#include "platform/scenario/monkey.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"

namespace eng {
namespace {

// A scene's script that a button can push into each fault the monkey looks for.
class Trouble : public Script<Trouble> {
public:
    bool leaking = false;
    void update(float) override {
        if (leaking)
            for (int i = 0; i < 20; ++i) engine().createNode("Leak");
    }
    void Leak() { leaking = true; }
    void Vanish() {
        engine().createNode("Lost")->setPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    }
    void Throw() { throw std::runtime_error("the wall fell over"); }
    void Leave() { scenes().load("Other"); }
    void Back() { scenes().load("Room"); }
    void Nothing() {}
    static void describe(Describe<Trouble>& d) {
        d.name("Trouble")
            .op("Leak", &Trouble::Leak)
            .op("Vanish", &Trouble::Vanish)
            .op("Throw", &Trouble::Throw)
            .op("Leave", &Trouble::Leave)
            .op("Back", &Trouble::Back)
            .op("Nothing", &Trouble::Nothing);
    }
};

// One scene "Room" whose only buttons run the given operations, and a way on from "Other".
SceneCatalogue room(std::vector<std::string> operations) {
    SceneCatalogue c;
    c.add("Room", [operations](Engine& e) {
        Node* canvas = ui::makeCanvas(e, "Canvas");
        auto* trouble = canvas->add<Trouble>();
        float x = -600;
        for (const auto& op : operations) {
            ui::makeButton(e, canvas, op, ui::at(x, 0, 300, 300), "", op)->onClickCall(*trouble, op);
            x += 400;
        }
    });
    c.add("Other", [](Engine& e) {
        Node* canvas = ui::makeCanvas(e, "Canvas");
        auto* trouble = canvas->add<Trouble>();
        ui::makeButton(e, canvas, "Back", ui::at(0, 0, 300, 300), "", "Back")->onClickCall(*trouble, "Back");
    });
    c.setBuildList({"Room", "Other"});
    return c;
}

struct MonkeyRun {
    int status;
    std::string out, err;
};

MonkeyRun monkey(const SceneCatalogue& catalogue, double seconds, uint64_t seed) {
    AppOptions o;
    o.echoLog = false;
    o.settingsFile = "/nonexistent/settings.ini";
    o.monkey = seconds;
    o.seed = seed;
    std::ostringstream out, err;
    int status = runMonkey(catalogue, o, out, err);
    return {status, out.str(), err.str()};
}

TEST(Monkey, CleanRunPassesAndReplaysFromItsSeed) {
    MonkeyRun first = monkey(room({"Nothing", "Leave"}), 30, 42);
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out.rfind("monkey: seed 42\n", 0), 0u) << first.out;
    EXPECT_NE(first.out.find(", no fault"), std::string::npos) << first.out;
    EXPECT_EQ(monkey(room({"Nothing", "Leave"}), 30, 42).out, first.out);
}

TEST(Monkey, EachFaultFailsWithTheSeedTheStepAndTheReplay) {
    struct Case {
        std::vector<std::string> buttons;
        const char* found;
    };
    const Case cases[] = {
        {{"Leak", "Leave"}, "the node count grew from "},
        {{"Vanish", "Leave"}, "node 'Lost' is at (nan, 0, 0)"},
        {{"Throw", "Leave"}, "the app hit an error: the wall fell over"},
        {{"Nothing"}, "a child cannot leave scene Room by its visible buttons"},
    };
    for (const Case& c : cases) {
        MonkeyRun r = monkey(room(c.buttons), 60, 7);
        EXPECT_EQ(r.status, 1) << c.found;
        EXPECT_EQ(r.err.rfind("monkey: seed 7, ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.found), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("replay: mathgames --headless --monkey 60 --seed 7\n"), std::string::npos)
            << r.err;
    }
}

// Games keep their pause and game-over buttons live but shrunk to nothing until they are needed: the way
// out must still be found among the buttons a child can see.
TEST(Monkey, LeavesByTheVisibleButtonAmongManyShrunkToNothing) {
    SceneCatalogue c = room({"Leave"});
    c.add("Room", [](Engine& e) {
        Node* canvas = ui::makeCanvas(e, "Canvas");
        auto* trouble = canvas->add<Trouble>();
        for (int i = 0; i < 300; ++i) {
            ui::Button* hidden = ui::makeButton(e, canvas, "Hidden", ui::at(0, 0, 300, 300), "", "");
            hidden->onClickCall(*trouble, "Nothing");
            hidden->node().setLocalScale({0, 0, 1});
        }
        ui::makeButton(e, canvas, "Leave", ui::at(500, 0, 300, 300), "", "")->onClickCall(*trouble, "Leave");
    });
    MonkeyRun r = monkey(c, 0, 3);
    EXPECT_EQ(r.status, 0) << r.err;
}

// A screen of many choices and one way out (a settings screen): the way out is found whatever the seed.
TEST(Monkey, LeavesAScreenOfManyButtonsAndOneWayOutWhateverTheSeed) {
    SceneCatalogue c = room({"Leave"});
    c.add("Room", [](Engine& e) {
        Node* canvas = ui::makeCanvas(e, "Canvas");
        auto* trouble = canvas->add<Trouble>();
        for (int i = 0; i < 40; ++i) {
            const bool out = i == 17;
            ui::makeButton(e, canvas, out ? "Leave" : "Stay",
                           ui::at(-700 + float(i % 8) * 200, -400 + float(i / 8) * 200, 150, 150), "", "")
                ->onClickCall(*trouble, out ? "Leave" : "Nothing");
        }
    });
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        MonkeyRun r = monkey(c, 0, seed);
        EXPECT_EQ(r.status, 0) << "seed " << seed << ": " << r.err;
    }
}

TEST(Monkey, SceneThatCannotStartStopsWithTwo) {
    SceneCatalogue empty;
    MonkeyRun r = monkey(empty, 1, 1);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("an empty build list"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace eng
