/*
 * Sends pointer and key input through whole frames and checks which node hears of it, in what
 * order, and what ends up selected. Recorders placed by element and record write "Node:event"
 * lines into one shared journal, which the tests compare in full or by its first entry. The
 * journal grows until it is cleared, so tests with several steps clear it before each one.
 * Interface elements hear down, up and click, world objects pressed, dragged and released. Screen
 * points are in pixels, with the canvas centre at {960, 540}.
 */
#include "platform/input/input_router.h"

#include <gtest/gtest.h>

#include "platform/physics2d/collider2d.h"
#include "platform/physics3d/collider3d.h"
#include "platform/ui/button.h"
#include "platform/ui/group.h"
#include "tests/ui/ui_fixture.h"

namespace {

using eng::Vec2;
using Journal = std::vector<std::string>;

class InputRouting : public uitest::UiFixture {};

TEST_F(InputRouting, DropReachesTheTargetBeforeTheDragEnds) {
    element("Tile", {400, 500});
    element("Slot", {1400, 500});
    // The five steps of the move give the five drag entries. The drop comes between up and
    // endDrag, so the slot hears of the tile while its drag is still open, and no click follows a
    // drag.
    drag({400, 500}, {1400, 500}, 5);
    EXPECT_EQ(journal, (Journal{"Tile:down", "Tile:beginDrag", "Tile:drag", "Tile:drag", "Tile:drag",
                                "Tile:drag", "Tile:drag", "Tile:up", "Slot:drop(Tile)", "Tile:endDrag"}));
}

TEST_F(InputRouting, ClickOnlyWithoutADragOfTenPixels) {
    element("Card", {960, 540}, {400, 400});
    struct Case {
        float moved;
        bool clicks;
    };
    // 9.5 pixels is still a click and exactly 10 is already a drag. The card reaches 200 pixels to
    // each side of the press, so even at 60 the pointer is still on it: the distance alone costs
    // the click.
    for (Case c : {Case{0, true}, Case{9.5f, true}, Case{10, false}, Case{60, false}}) {
        journal.clear();
        drag({960, 540}, {960 + c.moved, 540}, 2);
        bool clicked = std::find(journal.begin(), journal.end(), "Card:click") != journal.end();
        bool dragged = std::find(journal.begin(), journal.end(), "Card:beginDrag") != journal.end();
        EXPECT_EQ(clicked, c.clicks) << "moved " << c.moved;
        EXPECT_EQ(dragged, !c.clicks) << "moved " << c.moved;
    }
    // Down on it and up elsewhere is no click either.
    journal.clear();
    down({960, 540});
    // The card ends at x 760, so this release is well outside it.
    engine.inputQueue().pointerUp({100, 100});
    frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Card:click"), 0);
}

TEST_F(InputRouting, TopmostElementTakesThePress) {
    // Later siblings lie above earlier ones, children above their parent, and a canvas of higher sorting
    // order above one made later.
    eng::Node* over = eng::ui::makeCanvas(engine, "Over", 5);
    // Made after Over but sorted below it (-1 against 5), so the order of creation and the sorting
    // order disagree.
    eng::Node* under = eng::ui::makeCanvas(engine, "Under", -1);
    element("Early", {300, 300});
    element("Late", {350, 300});
    uitest::Recorder* parent = element("Parent", {1000, 300}, {400, 400});
    element("Child", {1000, 300}, {100, 100}, &parent->node());
    element("OnUnder", {1600, 300}, {200, 200}, under);
    element("OnOver", {1600, 300}, {200, 200}, over);

    struct Case {
        Vec2 at;
        const char* hit;
    };
    // 330 lies on both Early and Late, 210 on Early alone. 1150 is inside Parent, which spans 800
    // to 1200, but outside Child, which spans 950 to 1050. At 1600 the two canvases hold elements
    // of equal size in the same place.
    for (Case c : {Case{{330, 300}, "Late"}, Case{{210, 300}, "Early"}, Case{{1000, 300}, "Child"},
                   Case{{1150, 300}, "Parent"}, Case{{1600, 300}, "OnOver"}}) {
        journal.clear();
        down(c.at);
        up(c.at);
        ASSERT_FALSE(journal.empty()) << c.hit;
        // The first entry is enough here, as it names the element that took the press.
        EXPECT_EQ(journal.front(), std::string(c.hit) + ":down");
    }
}

TEST_F(InputRouting, GroupThatDoesNotBlockLetsHitsThrough) {
    element("Back", {960, 540});
    // The layer fills the canvas and is made after Back, so Front lies above Back at the same
    // point.
    eng::Node* layer = eng::ui::makeRect(engine, canvas, "Layer", eng::ui::fill());
    auto* group = layer->add<eng::ui::Group>();
    element("Front", {960, 540}, {200, 200}, layer);

    tap({960, 540});
    EXPECT_EQ(journal.front(), "Front:down");

    // The setting works on what is inside the group: Front is passed over although nothing about
    // Front itself has changed.
    group->blocksRaycasts = false;
    journal.clear();
    tap({960, 540});
    EXPECT_EQ(journal, (Journal{"Back:down", "Back:up", "Back:click"}));

    // A disabled group has no say.
    group->setEnabled(false);
    journal.clear();
    tap({960, 540});
    EXPECT_EQ(journal.front(), "Front:down");
}

// Panels and buttons are hidden by scaling them to nothing: a rectangle without width or height takes no
// press, not even at its very centre, where a scripted tap lands.
TEST_F(InputRouting, ElementWithoutWidthOrHeightTakesNoHits) {
    // Lies behind the hidden button and is larger, so a press that the button does not take shows
    // up here.
    element("Back", {960, 540}, {600, 600});
    struct Case {
        const char* what;
        eng::Vec3 scale;
        Vec2 size;
    };
    for (Case c : {Case{"scaled to nothing", {0, 0, 0}, {200, 200}}, Case{"no width", {0, 1, 1}, {200, 200}},
                   Case{"no height", {1, 0, 1}, {200, 200}}, Case{"sized to nothing", {1, 1, 1}, {0, 0}},
                   Case{"inside a panel scaled to nothing", {1, 1, 1}, {200, 200}}}) {
        eng::Node* holder = eng::ui::makeRect(engine, canvas, "Holder", eng::ui::fill());
        eng::ui::Button* b = eng::ui::makeButton(engine, holder, "Hidden", eng::ui::at(0, 0, 200, 200), "");
        // The button gets a recorder too, so that a press it wrongly took would appear in the
        // journal.
        record(b->node());
        b->node().setLocalScale(c.scale);
        b->node().get<eng::ui::Rect>()->sizeDelta = c.size;
        // Here the button keeps its own scale of 1 and its size of 200 by 200. Only its parent is
        // scaled to nothing, so the check must use the scale the button ends up with.
        if (std::string(c.what).starts_with("inside")) holder->setLocalScale({0, 0, 0});
        journal.clear();
        tap({960, 540});
        EXPECT_EQ(journal, (Journal{"Back:down", "Back:up", "Back:click"})) << c.what;
        // Asks the router directly, without a press, and must get the same answer as the tap.
        EXPECT_EQ(router().uiElementAt({960, 540}), engine.find("Back")) << c.what;
        // Removed with everything in it, so the next case meets only its own button.
        engine.destroy(holder);
        frame();
    }
}

TEST_F(InputRouting, UiPressShieldsTheWorldObjectBeneath) {
    // Left at the world's origin, which the camera shows at the centre of the screen, right behind
    // the panel.
    eng::Node* crate = engine.createNode("Crate");
    crate->add<eng::BoxCollider2D>(Vec2{2, 2});
    record(*crate);
    auto* panel = element("Panel", {960, 540}, {400, 400});

    tap({960, 540});
    EXPECT_EQ(journal, (Journal{"Panel:down", "Panel:up", "Panel:click"}));

    // Without the panel taking hits the press reaches the crate: held frames drag it, release over it.
    panel->node().get<eng::ui::Image>()->raycastTarget = false;
    journal.clear();
    down({960, 540});
    // A held frame reports a drag to a world object, and the release still falls on the crate, so
    // releasedOver follows released.
    moveTo({970, 540});
    up({970, 540});
    EXPECT_EQ(journal, (Journal{"Crate:pressed", "Crate:dragged", "Crate:released", "Crate:releasedOver"}));

    // Released away from it: no release-over.
    journal.clear();
    down({960, 540});
    up({100, 100});
    EXPECT_EQ(journal, (Journal{"Crate:pressed", "Crate:released"}));
}

TEST_F(InputRouting, PressReachesA3DObjectAlongTheCameraRay) {
    // A perspective camera above and behind, looking down at a box off to the side.
    camera->orthographic = false;
    camera->node().setLocalPosition({0, 6, -8});
    camera->node().setLocalEulerAngles({35, 0, 0});
    eng::Node* box = engine.createNode("Box");
    box->setLocalPosition({3, 0, 4});
    box->add<eng::BoxCollider3D>(eng::Vec3{1, 1, 1});
    record(*box);
    // The screen point is worked out by the camera itself, so the test holds no pixel numbers that
    // depend on its angle or height.
    Vec2 place = camera->worldToScreen(box->position()).xy();

    tap(place);
    EXPECT_EQ(journal, (Journal{"Box:pressed", "Box:released", "Box:releasedOver"}));
    journal.clear();
    // 200 pixels to the side the ray passes the box, and with nothing else there no event is sent.
    tap(place + Vec2{200, 0});
    EXPECT_TRUE(journal.empty());
}

TEST_F(InputRouting, ButtonPressSelectsAndAPressElsewhereClears) {
    // Placed from the canvas centre: 960 - 400 gives the 560 tapped below.
    eng::ui::Button* ok = eng::ui::makeButton(engine, canvas, "Ok", eng::ui::at(-400, 0, 300, 120), "", "OK");
    element("Picture", {1400, 540});

    tap({560, 540});
    EXPECT_EQ(router().selected(), &ok->node());
    // Press and release are split here to show that the selection goes at the press already.
    down({1400, 540});
    EXPECT_EQ(router().selected(), nullptr);
    up({1400, 540});

    tap({560, 540});
    ASSERT_EQ(router().selected(), &ok->node());
    tap({100, 100});  // nothing there
    EXPECT_EQ(router().selected(), nullptr);

    // A button that cannot be used is not selected.
    ok->interactable = false;
    // The selection was empty before this tap, so it must stay empty.
    tap({560, 540});
    EXPECT_EQ(router().selected(), nullptr);
}

TEST_F(InputRouting, PartsOfAButtonCountAsTheButton) {
    eng::ui::Button* play = eng::ui::makeButton(engine, canvas, "Play", eng::ui::at(0, 0, 300, 300), "");
    record(play->node());
    // The icon covers the middle of the button, so the tap lands on the icon while the events and
    // the selection go to Play.
    eng::ui::makeImage(engine, &play->node(), "Icon", eng::ui::at(0, 0, 100, 100), "");

    tap({960, 540});
    EXPECT_EQ(journal, (Journal{"Play:down", "Play:up", "Play:click"}));
    EXPECT_EQ(router().selected(), &play->node());
}

// A handler that removes its own node (or hides it, or turns off its own recorder) stops every later event
// to it, also to the node's other components in the same delivery.
TEST_F(InputRouting, HandlerMayDestroyOrHideItsOwnNode) {
    using Act = std::function<void(uitest::Recorder&)>;
    struct Case {
        const char* what;
        Act act;
        Journal expected;
    };
    // With destroy or hide the node's second recorder hears nothing, not even the down being
    // delivered, so there is one entry. With disable only the first recorder falls silent: the
    // second adds its own down and hears the rest. The pointer moves 40 pixels within a node 400
    // wide, so that is a drag which ends with Bomb dropped on itself, and not a click.
    const std::vector<Case> cases = {
        {"destroy", [this](uitest::Recorder& r) { engine.destroy(&r.node()); }, {"Bomb:down"}},
        {"hide", [](uitest::Recorder& r) { r.node().setActive(false); }, {"Bomb:down"}},
        {"disable",
         [](uitest::Recorder& r) { r.setEnabled(false); },
         {"Bomb:down", "Bomb:down", "Bomb:beginDrag", "Bomb:drag", "Bomb:up", "Bomb:drop(Bomb)",
          "Bomb:endDrag"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        uitest::Recorder* first = element("Bomb", {960, 540}, {400, 400});
        // Held by a Ref and not a plain pointer, because in the destroy case the node is gone
        // before the clean-up at the end of the loop.
        eng::Ref<eng::Node> bomb = &first->node();
        record(*bomb);  // a second component on the same node
        first->hook = [&](uitest::Recorder& r, const std::string& ev) {
            // Acts in the middle of the delivery of down, before the second recorder has had its
            // turn.
            if (ev == "down") c.act(r);
        };
        down({960, 540});
        moveTo({1000, 540});
        up({1000, 540});
        frame();
        EXPECT_EQ(journal, c.expected) << c.what;
        engine.destroy(bomb.get());
        frame();
    }
    EXPECT_EQ(engine.find("Bomb"), nullptr);
}

TEST_F(InputRouting, PointerAndKeysAreReadableByScripts) {
    engine.inputQueue().pointerDown({12, 34});
    engine.inputQueue().key(eng::Key::Back);
    // Both events were queued before this frame, and scripts can read them together in it.
    frame();
    EXPECT_TRUE(router().pointerPressed());
    EXPECT_TRUE(router().pointerHeld());
    EXPECT_TRUE(router().keyPressed(eng::Key::Back));
    EXPECT_FALSE(router().keyPressed(eng::Key::Space));
    EXPECT_EQ(router().pointerPosition(), (Vec2{12, 34}));
    up({12, 34});
    EXPECT_TRUE(router().pointerReleased());
    EXPECT_FALSE(router().pointerHeld());
    // keyPressed holds for one frame only: it is false again in the next, without any release of
    // the key being sent.
    EXPECT_FALSE(router().keyPressed(eng::Key::Back));
}

TEST_F(InputRouting, TapWithinOneFrameStillClicks) {
    element("Quick", {960, 540});
    engine.inputQueue().pointerDown({960, 540});
    engine.inputQueue().pointerUp({960, 540});
    // A quick tap can begin and end between two frames. The router must play both events in their
    // order and not just look at the final state, which would show no press at all.
    frame();
    EXPECT_EQ(journal, (Journal{"Quick:down", "Quick:up", "Quick:click"}));
}

}  // namespace
