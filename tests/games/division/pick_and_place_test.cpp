// A sheep picked and then its farm chosen, by keyboard, ends as a sheep dragged there by a finger: the same
// slot, the same tags, the same labels.

#include <gtest/gtest.h>

#include <string>

#include "platform/input/focus.h"
#include "tests/games/division/division_app.h"

namespace division::test {
namespace {

// Tab until the highlight is on the node; false after a lap of the scene's targets.
bool tabTo(DivisionApp& app, eng::Node* target) {
    eng::FocusSystem& focus = eng::focus(app.engine());
    for (int i = 0; i < 100 && target; ++i) {
        if (focus.focused() == target) return true;
        app.key(eng::Key::Tab);
    }
    return false;
}

struct Field {
    eng::Vec3 penned;
    int inFarm1 = 0, inFarm2 = 0, outside = 0;
    std::string sheepLeft, division;
};

Field fieldOf(DivisionApp& app, eng::Node* sheep) {
    return {.penned = sheep ? sheep->position() : eng::Vec3{},
            .inFarm1 = app.tagged("SheepEntered1"),
            .inFarm2 = app.tagged("SheepEntered2"),
            .outside = app.tagged("Sheep"),
            .sheepLeft = app.lm()->sheepLeft->text,
            .division = app.lm()->divText->text};
}

TEST(DivisionPickAndPlace, EndsAsTheFingersDragDoes) {
    for (int farm : {1, 2}) {
        SCOPED_TRACE(farm);
        DivisionApp byFinger;
        ASSERT_TRUE(byFinger.play(2, 5));
        eng::Node* dragged = byFinger.node("tag:Sheep");
        ASSERT_TRUE(byFinger.pen(farm));
        byFinger.wait(0.1);

        DivisionApp byKeys;
        byKeys.prefs().setInt("HubScanMode", 1);
        ASSERT_TRUE(byKeys.play(2, 5));
        eng::Node* picked = byKeys.node("tag:Sheep");
        ASSERT_TRUE(tabTo(byKeys, picked));
        byKeys.key(eng::Key::Enter);
        EXPECT_EQ(eng::focus(byKeys.engine()).held(), picked);
        ASSERT_TRUE(tabTo(byKeys, byKeys.node("Farm" + std::to_string(farm))));
        byKeys.key(eng::Key::Enter);
        byKeys.wait(0.1);

        const Field a = fieldOf(byFinger, dragged), b = fieldOf(byKeys, picked);
        EXPECT_EQ(farm == 1 ? b.inFarm1 : b.inFarm2, 1);
        EXPECT_EQ(b.inFarm1, a.inFarm1);
        EXPECT_EQ(b.inFarm2, a.inFarm2);
        EXPECT_EQ(b.outside, a.outside);
        EXPECT_EQ(b.sheepLeft, a.sheepLeft);
        EXPECT_EQ(b.division, a.division);
        EXPECT_NEAR((b.penned - a.penned).length(), 0, 1e-3f) << "the same slot";
    }
}

}  // namespace
}  // namespace division::test
