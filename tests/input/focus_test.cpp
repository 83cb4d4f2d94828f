#include "platform/input/focus.h"

#include <gtest/gtest.h>

#include "platform/input/drop_place.h"
#include "platform/input/focus_order.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/button.h"
#include "tests/ui/ui_fixture.h"

namespace {

using eng::Key;
using eng::Vec2;
using Journal = std::vector<std::string>;

// A UI element that only takes clicks: a target to tap.
class Clicks : public eng::ComponentOf<Clicks> {
public:
    Journal* journal = nullptr;
    static void describe(eng::Describe<Clicks>& d) { d.name("Clicks"); }
    void onClick(const eng::PointerEvent&) override { journal->push_back(node().name() + ":click"); }
};

class Focus : public uitest::UiFixture {
protected:
    Focus() { engine.system<eng::FocusSystem>(); }

    eng::FocusSystem& focus() { return engine.system<eng::FocusSystem>(); }
    void key(Key k) {
        engine.inputQueue().key(k);
        frame();
        while (focus().busy()) frame();
    }
    std::string focused() {
        eng::Node* n = focus().focused();
        return n ? n->name() : "none";
    }
    eng::Node* clickable(const std::string& name, Vec2 centre, Vec2 size = {200, 200}) {
        Vec2 offset = centre - Vec2{960, 540};
        eng::ui::Image* img =
            eng::ui::makeImage(engine, canvas, name, eng::ui::at(offset.x, offset.y, size.x, size.y), "");
        img->node().add<Clicks>()->journal = &journal;
        return &img->node();
    }
    void settings(eng::ScanMode mode, double scan = 1.5, float factor = 1) {
        focus().setSettings({.mode = mode, .scanSeconds = scan, .timeFactor = factor});
        frame();
    }
};

TEST_F(Focus, KeysStepThroughWhatCanBeSeenInReadingOrder) {
    clickable("TopRight", {1500, 900});
    clickable("TopLeft", {400, 880});
    clickable("Bottom", {960, 200});
    clickable("Hidden", {960, 540})->setActive(false);
    clickable("Covered", {300, 200}, {100, 100});
    eng::ui::makeImage(engine, canvas, "Cover", eng::ui::at(300 - 960, 200 - 540, 300, 300), "");
    frame();

    EXPECT_EQ(focused(), "none");  // no highlight until a moving key asks for it
    key(Key::Enter);
    EXPECT_EQ(focused(), "none");
    EXPECT_TRUE(journal.empty());

    key(Key::Tab);
    EXPECT_EQ(focused(), "TopLeft");
    struct Case {
        Key key;
        const char* then;
    };
    for (Case c : {Case{Key::Tab, "TopRight"}, Case{Key::Right, "Bottom"}, Case{Key::Down, "TopLeft"},
                   Case{Key::BackTab, "Bottom"}, Case{Key::Up, "TopRight"}, Case{Key::Left, "TopLeft"}}) {
        key(c.key);
        EXPECT_EQ(focused(), c.then);
    }
    key(Key::Space);
    key(Key::Tab);
    key(Key::Enter);
    EXPECT_EQ(journal, (Journal{"TopLeft:click", "TopRight:click"}));

    // A real tap hides the highlight again; the next moving key shows it at once, even where the target it
    // was on has gone meanwhile.
    tap({1500, 900});
    EXPECT_EQ(focused(), "none");
    engine.find("TopRight")->setActive(false);
    key(Key::Tab);
    EXPECT_EQ(focused(), "TopLeft");
}

TEST_F(Focus, PickThenPlaceSendsTheDragAFingerWould) {
    uitest::Recorder* tile = element("Tile", {400, 500});
    uitest::Recorder* slot = element("Slot", {1400, 500});
    frame();
    drag({400, 500}, {1400, 500}, eng::FocusSystem::kDragFrames);
    const Journal byFinger = journal;
    journal.clear();

    settings(eng::ScanMode::Keyboard);
    EXPECT_EQ(focused(), "Tile");
    key(Key::Enter);  // picked: nothing is sent yet, the highlight goes to the place
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(focus().held(), &tile->node());
    EXPECT_EQ(focused(), "Slot");
    key(Key::Enter);
    EXPECT_EQ(journal, byFinger);
    EXPECT_EQ(focus().held(), nullptr);

    // Choosing the held piece again puts it back without a drag.
    journal.clear();
    key(Key::Enter);
    key(Key::Tab);
    EXPECT_EQ(focused(), "Tile");
    key(Key::Enter);
    EXPECT_EQ(focus().held(), nullptr);
    EXPECT_TRUE(journal.empty());
    (void)slot;
}

TEST_F(Focus, WorldPieceGoesToAMarkedPlaceAndObjectsAreTapped) {
    eng::Node* crate = engine.createNode("Crate");
    crate->setPosition({-4, 2, 0});
    crate->add<eng::BoxCollider2D>(Vec2{1, 1});
    record(*crate);
    eng::Node* ruler = engine.createNode("Ruler");
    ruler->setPosition({4, -3, 0});
    ruler->add<eng::DropPlace>()->size = {6, 1};
    settings(eng::ScanMode::Keyboard);

    EXPECT_EQ(focused(), "Crate");  // the mark alone is no target until a piece is held
    ASSERT_EQ(focus().targets().size(), 1u);
    key(Key::Enter);
    EXPECT_EQ(focused(), "Ruler");
    // The ring goes round the area the mark gives, as the camera shows it.
    const eng::Vec2 lo = camera->worldToScreen({1, -3.5f, 0}).xy(),
                    hi = camera->worldToScreen({7, -2.5f, 0}).xy();
    for (const eng::FocusTarget& t : focus().targets())
        if (t.node == ruler) {
            EXPECT_NEAR(t.bounds.min.x, lo.x, 0.5f);
            EXPECT_NEAR(t.bounds.min.y, lo.y, 0.5f);
            EXPECT_NEAR(t.bounds.max.x, hi.x, 0.5f);
            EXPECT_NEAR(t.bounds.max.y, hi.y, 0.5f);
        }
    key(Key::Enter);
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal.front(), "Crate:pressed");
    EXPECT_EQ(journal.back(), "Crate:released");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Crate:dragged"),
              eng::FocusSystem::kDragFrames + eng::FocusSystem::kRestFrames);
    EXPECT_EQ(engine.system<eng::InputRouter>().pointerPosition(),
              camera->worldToScreen(ruler->position()).xy());
}

TEST_F(Focus, OneSwitchScansAtItsPace) {
    clickable("First", {400, 540});
    clickable("Second", {1400, 540});
    settings(eng::ScanMode::OneSwitch, 1);
    EXPECT_EQ(focused(), "First");
    for (int i = 0; i < 58; ++i) frame();
    EXPECT_EQ(focused(), "First");
    frame();
    EXPECT_EQ(focused(), "Second");
    key(Key::Space);
    EXPECT_EQ(journal, (Journal{"Second:click"}));
    // A screen that needs nothing asks for no frame before the next step is due.
    EXPECT_NEAR(focus().stillFor(), 1.0, 0.02);
}

// A part of the game that reads Space itself while it is enabled, as a launcher does.
class Launcher : public eng::Script<Launcher> {
public:
    Journal* journal = nullptr;
    static void describe(eng::Describe<Launcher>& d) { d.name("Launcher"); }
    void update(float) {
        if (engine().input().keyPressed(Key::Space)) journal->push_back("launch");
    }
};

TEST_F(Focus, WhileTheGameKeepsSpaceTheHighlightLeavesItAlone) {
    clickable("Pause", {1800, 1000});
    eng::Node* launcher = engine.createNode("Launcher");
    auto* game = launcher->add<Launcher>();
    game->journal = &journal;
    focus().leaveKeyToGame(Key::Space, *game);

    // Keyboard: Space is the game's, Enter still chooses.
    settings(eng::ScanMode::Keyboard);
    key(Key::Space);
    key(Key::Enter);
    EXPECT_EQ(journal, (Journal{"launch", "Pause:click"}));

    // One switch: the switch is the game's, whichever key it sends; the highlight rests on the part that
    // reads it and takes no step.
    journal.clear();
    settings(eng::ScanMode::OneSwitch, 0.5);
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(focused(), "Launcher");
    key(Key::Space);
    key(Key::Enter);
    frame();
    EXPECT_EQ(journal, (Journal{"launch", "launch"}));

    // Once the part lets the key go, the scan and the switch choose again.
    journal.clear();
    game->setEnabled(false);
    frame();
    EXPECT_EQ(focused(), "Pause");
    key(Key::Space);
    EXPECT_EQ(journal, (Journal{"Pause:click"}));
}

TEST_F(Focus, MoreTimeSlowsGameTimeOnlyWhileScanning) {
    struct Case {
        eng::ScanMode mode;
        float factor;
        double gameSecondsPerSecond;
    };
    for (Case c : {Case{eng::ScanMode::Off, 0.5f, 1}, Case{eng::ScanMode::OneSwitch, 0.5f, 0.5},
                   Case{eng::ScanMode::TwoSwitches, 0.25f, 0.25}, Case{eng::ScanMode::Keyboard, 7, 1}}) {
        settings(c.mode, 1.5, c.factor);
        engine.time().setScale(1);
        const double before = engine.time().now();
        for (int i = 0; i < 60; ++i) frame();
        EXPECT_NEAR(engine.time().now() - before, c.gameSecondsPerSecond, 1e-6) << c.factor;
        EXPECT_EQ(engine.time().scale(), 1);  // the games' own scale is theirs alone
    }
}

TEST_F(Focus, TwoSwitchesOneMovesOneChooses) {
    clickable("First", {400, 540});
    clickable("Second", {1400, 540});
    settings(eng::ScanMode::TwoSwitches);
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_EQ(focused(), "First");  // no scanning by itself
    key(Key::Space);
    EXPECT_EQ(focused(), "Second");
    EXPECT_TRUE(journal.empty());
    key(Key::Enter);
    EXPECT_EQ(journal, (Journal{"Second:click"}));
}

// A leaf that closes for a moment once chosen: the highlight waits for it, hidden, and the scan with it.
TEST_F(Focus, HighlightWaitsForATargetThatWentAsItWasChosen) {
    eng::Node* leaf = clickable("Leaf", {400, 540});
    eng::Node* next = clickable("Next", {1400, 540});
    clickable("Last", {1400, 200});
    settings(eng::ScanMode::OneSwitch, 0.5);
    key(Key::Space);
    leaf->setActive(false);
    frame();
    EXPECT_EQ(focused(), "none");
    for (int i = 0; i < 90; ++i) frame();  // longer than a scan step
    EXPECT_EQ(focused(), "none");
    leaf->setActive(true);
    frame();
    EXPECT_EQ(focused(), "Leaf");

    // Away for longer than the wait, it is left for the one after it; a key goes on from it at once.
    key(Key::Space);
    leaf->setActive(false);
    const int wait = int(eng::FocusSystem::kAwayWait * 60);
    for (int i = 0; i < wait - 2; ++i) frame();
    EXPECT_EQ(focused(), "none");
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(focused(), "Next");
    leaf->setActive(true);
    settings(eng::ScanMode::Keyboard);
    next->setActive(false);
    frame();
    key(Key::Tab);
    EXPECT_EQ(focused(), "Last");
    // A destroyed target is left at once.
    engine.destroy(engine.find("Last"));
    frame();
    frame();
    EXPECT_EQ(focused(), "Leaf");
}

TEST_F(Focus, RankedTargetsGoInTheirOwnOrderWhereTheFirstStands) {
    clickable("Top", {960, 950});
    // A line that winds: 1 2 along the middle row, 3 4 back along the row under it.
    const std::pair<const char*, Vec2> line[] = {
        {"1", {300, 600}}, {"2", {800, 600}}, {"3", {800, 350}}, {"4", {300, 350}}};
    int rank = 1;
    for (const auto& [name, at] : line)
        clickable(name, at, {150, 150})->add<eng::FocusOrder>()->rank = rank++;
    clickable("Bottom", {960, 100});
    settings(eng::ScanMode::Keyboard);
    Journal order{focused()};
    for (int i = 0; i < 5; ++i) {
        key(Key::Tab);
        order.push_back(focused());
    }
    EXPECT_EQ(order, (Journal{"Top", "1", "2", "3", "4", "Bottom"}));
}

}  // namespace
