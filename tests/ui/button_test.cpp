/*
 * Checks what a button does when clicked, and how it is found and copied. A tap in the middle of
 * the view reaches the button, which runs its bindings in order; these call operations on a Tally
 * by name, and the Tally writes each call into the journal the tests compare. Tests that count log
 * lines clear the log just before the click, so only what the click reports is counted.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include "platform/ui/group.h"
#include "tests/ui/ui_fixture.h"

namespace {

using Journal = std::vector<std::string>;

class Tally : public eng::Script<Tally> {
public:
    // Must be set before any operation runs, since the methods use it unchecked.
    Journal* journal = nullptr;
    void Add(int n) { journal->push_back("Add " + std::to_string(n)); }
    void Say(std::string s) { journal->push_back("Say " + s); }
    void Reset() { journal->push_back("Reset"); }
    static void describe(eng::Describe<Tally>& d) {
        // Bindings refer to operations by these strings, so a method left out here could not be
        // reached by a click.
        d.name("Tally").op("Add", &Tally::Add).op("Say", &Tally::Say).op("Reset", &Tally::Reset);
    }
};

class UiButton : public uitest::UiFixture {
protected:
    UiButton() {
        eng::Node* n = engine.createNode("Scorer");
        tally = n->add<Tally>();
        tally->journal = &journal;
        // Offset 0, 0 centres the button, so it covers 810 to 1110 across and 440 to 640 down, and
        // the tap at 960, 540 lands on it.
        button = eng::ui::makeButton(engine, canvas, "Go", eng::ui::at(0, 0, 300, 200), "", "Go");
    }
    void click() { tap({960, 540}); }

    Tally* tally = nullptr;
    eng::ui::Button* button = nullptr;
};

TEST_F(UiButton, BindingsRunInOrderWithTheirFixedArgument) {
    eng::Node* panel = engine.createNode("Panel");
    button->onClickCall(*tally, "Add", 2)
        .onClickCall(*tally, "Say", std::string("hi"))
        .onClickSetActive(*panel, false);
    // A second chain adds to the bindings already there instead of replacing them.
    button->onClickCall(*tally, "Reset").onClickCall(*tally, "Add", 3);
    click();
    EXPECT_EQ(journal, (Journal{"Add 2", "Say hi", "Reset", "Add 3"}));
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(UiButton, UnknownOperationWritesOneLineAndTheRestStillRun) {
    button->onClickCall(*tally, "Multiply", 2).onClickCall(*tally, "Add", 1);
    engine.log().clear();
    click();
    EXPECT_EQ(journal, (Journal{"Add 1"}));
    ASSERT_EQ(engine.log().lines().size(), 1u);
    EXPECT_NE(engine.log().lines()[0].find("Multiply"), std::string::npos);
}

TEST_F(UiButton, NothingRunsWhileNotInteractable) {
    button->onClickCall(*tally, "Reset");
    button->interactable = false;
    click();
    button->interactable = true;
    // The button's own flag is on again, so only the group on its new parent can block this click.
    // The parent fills the canvas, which keeps the button under the same tap.
    eng::Node* shade = eng::ui::makeRect(engine, canvas, "Shade", eng::ui::fill());
    button->node().setParent(shade);
    shade->add<eng::ui::Group>()->interactable = false;
    click();
    EXPECT_TRUE(journal.empty());
    shade->get<eng::ui::Group>()->interactable = true;
    click();
    EXPECT_EQ(journal, (Journal{"Reset"}));
}

// A button is hit through its picture: a scene turns a button off for taps by turning its image's hits off.
TEST_F(UiButton, PictureThatTakesNoHitsMakesTheButtonUntouchable) {
    button->onClickCall(*tally, "Reset");
    auto* picture = button->node().get<eng::ui::Image>();
    picture->raycastTarget = false;
    click();
    EXPECT_TRUE(journal.empty());
    // The binding was kept all along: turning hits back on is enough for the next tap to run it.
    picture->raycastTarget = true;
    click();
    EXPECT_EQ(journal, (Journal{"Reset"}));
}

TEST_F(UiButton, FoundByClassOperationAndArgument) {
    eng::ui::Button* other = eng::ui::makeButton(engine, canvas, "Other", eng::ui::at(0, 300, 100, 100), "");
    button->onClickCall(*tally, "Add", 2);
    other->onClickCall(*tally, "Add", 5).onClickCall(*tally, "Say", std::string("7"));

    struct Case {
        const char* cls;
        const char* op;
        std::optional<eng::Value> arg;
        eng::ui::Button* want;
    };
    // Arguments match by value across types: 5.0f finds the int 5, the string "2" finds the int 2,
    // and 7 finds the string "7". With no argument given, both buttons have Add and the first is
    // expected. "Other" is a button's name, not a class, so it finds nothing.
    const Case cases[] = {
        {"Tally", "Add", std::nullopt, button},    {"Tally", "Add", eng::Value(5), other},
        {"Tally", "Add", eng::Value(5.0f), other}, {"Tally", "Add", eng::Value(std::string("2")), button},
        {"Tally", "Say", eng::Value(7), other},    {"Tally", "Add", eng::Value(9), nullptr},
        {"Tally", "Reset", std::nullopt, nullptr}, {"Other", "Add", std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        const eng::Value* arg = c.arg ? &*c.arg : nullptr;
        EXPECT_EQ(eng::ui::findButton(engine, c.cls, c.op, arg), c.want) << c.cls << "." << c.op;
    }
    // Only active buttons count.
    button->node().setActive(false);
    EXPECT_EQ(eng::ui::findButton(engine, "Tally", "Add", nullptr), other);
}

TEST_F(UiButton, CopyIsBoundInsideItselfAndOutsideAsBefore) {
    // A template row: its button shows the row's own tick and asks the outside scorer to add.
    eng::Node* row = engine.createTemplate("Row");
    row->add<eng::ui::Rect>();
    eng::Node* tick = engine.createNode("Tick", row);
    auto* b = eng::ui::makeButton(engine, row, "Press", eng::ui::at(0, 0, 100, 100), "");
    // One target lies inside the template and one outside, which is the difference the copy has to
    // respect.
    b->onClickSetActive(*tick, false).onClickCall(*tally, "Add", 1);

    eng::Node* copy = engine.instantiate(*row, canvas);
    auto* copied = copy->findChild("Press")->get<eng::ui::Button>();
    // The inner target now points at the copy's own Tick, while the outer one is still the same
    // tally.
    EXPECT_EQ(copied->binding(0).node, copy->findChild("Tick"));
    EXPECT_EQ(copied->binding(1).target, tally);
    copied->click();
    EXPECT_FALSE(copy->findChild("Tick")->activeSelf());
    // The template's tick stays active, so clicking a copy does not reach back into its source.
    EXPECT_TRUE(tick->activeSelf());
    EXPECT_EQ(journal, (Journal{"Add 1"}));
}

TEST_F(UiButton, TargetThatIsGoneIsReportedAndSkipped) {
    eng::Node* temp = engine.createNode("Temp");
    auto* gone = temp->add<Tally>();
    // Sharing the journal means a Reset that wrongly ran would show up in the comparison.
    gone->journal = &journal;
    button->onClickCall(*gone, "Reset").onClickCall(*tally, "Add", 4);
    engine.destroy(temp);
    // A frame passes after the destroy, so the click meets a target that is already gone. Its
    // binding comes first, so "Add 4" proves that skipping it does not stop the rest.
    frame();
    engine.log().clear();
    click();
    EXPECT_EQ(journal, (Journal{"Add 4"}));
    EXPECT_EQ(engine.log().lines().size(), 1u);
}

}  // namespace
