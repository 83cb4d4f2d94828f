/*
 * Checks that UI placements come out as the right rectangles on screen, that node positions and
 * rectangles stay in step, and that a frame lays out no more nodes than a change calls for. A test
 * builds a small tree, changes a node, a field, the camera or the view, and compares the result
 * with worked numbers or a fresh computation. Screen coordinates start at the bottom left with y
 * upwards, on a 1920x1080 view unless a test sets another. Node positions, drawing lists and
 * layout counts are settled by frame(), so they are read after one.
 */
#include <gtest/gtest.h>

#include "platform/render/view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_system.h"
#include "tests/ui/ui_fixture.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using eng::ui::Bounds;
using eng::ui::Place;

// Allows a hundredth of a pixel for rounding; `what` tells the cases of a table apart in a failure
// message.
void expectBounds(const Bounds& got, const Bounds& want, const std::string& what) {
    EXPECT_NEAR(got.min.x, want.min.x, 1e-2f) << what;
    EXPECT_NEAR(got.min.y, want.min.y, 1e-2f) << what;
    EXPECT_NEAR(got.max.x, want.max.x, 1e-2f) << what;
    EXPECT_NEAR(got.max.y, want.max.y, 1e-2f) << what;
}

class UiLayout : public uitest::UiFixture {
protected:
    eng::ui::Rect* rect(const Place& p, eng::Node* parent = nullptr) {
        return eng::ui::makeRect(engine, parent ? parent : canvas, "R", p)->get<eng::ui::Rect>();
    }
};

// The anchor picks a point of the parent, the offset moves it, and the size is laid around the
// pivot. For "top left corner" the point (0, 1080) moves to (20, 1060) and 200x80 hangs down and
// to the right of it: 20..220 by 980..1060.
TEST_F(UiLayout, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* what;
        Place place;
        Bounds want;
    };
    // A Place spelled out in full reads lower anchor, upper anchor, pivot, anchored position,
    // size. Between spread anchors the size is added to the anchored span, so "stretched across"
    // is 1920 - 100 = 1820 wide, while its anchors meet vertically and 50 is its full height.
    const Case cases[] = {
        {"centred", eng::ui::at(0, 0, 200, 100), {{860, 490}, {1060, 590}}},
        {"offset", eng::ui::at(-100, 50, 200, 100), {{760, 540}, {960, 640}}},
        {"top left corner", eng::ui::anchoredAt({0, 1}, {20, -20}, {200, 80}), {{20, 980}, {220, 1060}}},
        {"fill with margin", eng::ui::fill(10), {{10, 10}, {1910, 1070}}},
        {"stretched across",
         {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-100, 50}},
         {{50, 515}, {1870, 565}}},
        {"pivot at right", {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {300, 60}}, {{1610, 10}, {1910, 70}}},
    };
    // No frame has run yet, so screenRect has to work the layout out when called. Earlier
    // rectangles stay as siblings and must not shift later ones.
    for (const Case& c : cases) expectBounds(rect(c.place)->screenRect(), c.want, c.what);
}

// The canvas is laid out against a height of 1080, so at 720 a unit is two thirds of a pixel: the
// offset 150 becomes 100 and 300x150 becomes 200x100, around the new centre (640, 360).
TEST_F(UiLayout, ScaleFactorMatchesTheViewHeight) {
    eng::view(engine) = {1280, 720};
    eng::ui::Rect* r = rect(eng::ui::at(150, 0, 300, 150));
    EXPECT_FLOAT_EQ(canvas->get<eng::ui::Canvas>()->scaleFactor(), 720.0f / 1080);
    expectBounds(r->screenRect(), {{640, 310}, {840, 410}}, "two thirds");
}

// The panel doubles around its centre to 800x400. The child's offset doubles too, from 100 to 200,
// which puts its centre at 960 + 200 = 1160, and its 50 pixels become 100.
TEST_F(UiLayout, ScaleOfAnElementScalesItAndItsChildrenAboutThePivot) {
    eng::ui::Rect* panel = rect(eng::ui::at(0, 0, 400, 200));
    eng::ui::Rect* child = rect(eng::ui::at(100, 0, 50, 50), &panel->node());
    panel->node().setLocalScale({2, 2, 1});
    expectBounds(panel->screenRect(), {{560, 340}, {1360, 740}}, "panel");
    expectBounds(child->screenRect(), {{1110, 490}, {1210, 590}}, "child");
}

TEST_F(UiLayout, NodePositionFollowsTheRectangleAndTheOtherWayRound) {
    eng::ui::Rect* r = rect(eng::ui::at(100, -40, 200, 100));
    eng::ui::Rect* child = rect(eng::ui::at(0, 0, 10, 10), &r->node());
    frame();
    EXPECT_EQ(r->node().position(), (Vec3{1060, 500, 0}));

    // A script (or a tween) moves the node: the rectangle follows, and so do its children.
    r->node().setPosition({400, 300, 0});
    // The move has to come back as an anchored position measured from the canvas's centre, 400 -
    // 960 = -560 and 300 - 540 = -240; otherwise the next layout would put the rectangle back at
    // its old place.
    frame();
    expectBounds(r->screenRect(), {{300, 250}, {500, 350}}, "moved");
    EXPECT_NEAR(r->anchoredPosition.x, -560, 1e-3f);
    EXPECT_NEAR(r->anchoredPosition.y, -240, 1e-3f);
    expectBounds(child->screenRect(), {{395, 295}, {405, 305}}, "child moved along");

    // Re-parented keeping its world place, it stays where it is on screen.
    eng::ui::Rect* box = rect(eng::ui::anchoredAt({1, 1}, {-100, -100}, {200, 200}));
    // The new parent covers 1620..1820 by 780..980, so an anchored position carried over
    // unconverted would show as a jump.
    r->node().setParent(&box->node());
    frame();
    expectBounds(r->screenRect(), {{300, 250}, {500, 350}}, "re-parented");
    EXPECT_NEAR(r->node().position().x, 400, 1e-3f);
}

// Layout has to write node positions before start() runs in the first frame, or a script would
// read a place from before the layout. The rectangle's corner is at (50, 50), but its node stands
// at the centre, 50 + 100 / 2 = 100.
TEST_F(UiLayout, StartSeesLaidOutPositions) {
    struct Peek : eng::Script<Peek> {
        Vec3 seen{-1, -1, -1};
        void start() override { seen = node().position(); }
        static void describe(eng::Describe<Peek>& d) { d.name("Peek"); }
    };
    eng::ui::Rect* r = rect(eng::ui::anchoredAt({0, 0}, {50, 50}, {100, 100}));
    auto* peek = r->node().add<Peek>();
    frame();
    EXPECT_EQ(peek->seen, (Vec3{100, 100, 0}));
}

// The position given to instantiate has to win over the anchored position the copy gets from its
// template: 80x80 around (300, 200) is 260..340 by 160..240.
TEST_F(UiLayout, CopyMadeAtAPlaceAppearsThere) {
    eng::Node* tmpl = engine.createTemplate("Token");
    tmpl->add<eng::ui::Rect>()->sizeDelta = {80, 80};
    eng::Node* copy = engine.instantiate(*tmpl, Vec3{300, 200, 0}, eng::Quat{}, canvas);
    frame();
    expectBounds(copy->get<eng::ui::Rect>()->screenRect(), {{260, 160}, {340, 240}}, "copy");
}

// The canvas's order counts first, so C comes last although its label is made first. Within a
// canvas a parent comes before its children and these before the next sibling, which puts A1
// between A and B; an inactive node is left out.
TEST_F(UiLayout, ElementsAreListedBackToFront) {
    eng::Node* top = eng::ui::makeCanvas(engine, "Top", 3);
    eng::ui::makeLabel(engine, top, "C", eng::ui::at(0, 0, 10, 10), "c");
    eng::ui::Label* a = eng::ui::makeLabel(engine, canvas, "A", eng::ui::at(0, 0, 10, 10), "a");
    eng::ui::makeLabel(engine, &a->node(), "A1", eng::ui::at(0, 0, 10, 10), "a1");
    eng::ui::makeLabel(engine, canvas, "B", eng::ui::at(0, 0, 10, 10), "b");
    eng::ui::makeLabel(engine, canvas, "Hidden", eng::ui::at(0, 0, 10, 10), "h")->node().setActive(false);
    frame();
    std::vector<std::string> order;
    for (const auto& e : engine.system<eng::ui::UiSystem>().elements()) order.push_back(e.node->name());
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A1", "B", "C"}));
}

// The cell hangs from the board's top right corner (2, 1) and covers 1..2 by 0..1 in the world. At
// 1080 / 10 = 108 pixels a unit that is 108..216 right of the screen's centre and 0..108 above it,
// while the node's position stays in world units.
TEST_F(UiLayout, WorldSpaceCanvasIsSeenThroughTheCamera) {
    // A 4 x 2 world-unit board at the origin, one canvas unit per world unit; the camera shows 10 units of
    // height on 1080 pixels.
    eng::Node* board = engine.createNode("Board");
    auto* c = board->add<eng::ui::Canvas>();
    c->renderMode = eng::ui::RenderMode::WorldSpace;
    board->add<eng::ui::Rect>()->sizeDelta = {4, 2};
    eng::ui::Rect* cell =
        eng::ui::makeRect(engine, board, "Cell", eng::ui::anchoredAt({1, 1}, {0, 0}, {1, 1}))
            ->get<eng::ui::Rect>();
    expectBounds(cell->screenRect(), {{960 + 108, 540 + 0}, {960 + 216, 540 + 108}}, "cell");
    frame();
    EXPECT_NEAR(cell->node().position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(cell->node().position().y, 0.5f, 1e-4f);
}

// A world canvas carried by its camera (the landscape of a side-scroller) or left behind by it: each frame
// its elements stand where a layout from scratch puts them, and a carried canvas whose contents stay still
// is not laid out again.
TEST_F(UiLayout, WorldCanvasFollowsItsCameraWithoutLayingOutAgain) {
    auto& ui = engine.system<eng::ui::UiSystem>();
    eng::Node* cam = &camera->node();
    // Makes a canvas of three nodes, board, cell and dot, and returns the cell, whose parent is
    // the board. At scale 0.25 its 16x8 units cover 4x2 world units.
    auto board = [&](const char* name, eng::Node* parent) {
        eng::Node* b = engine.createNode(name, parent);
        b->setLocalPosition({1, -1, 10});
        b->setLocalScale({0.25f, 0.25f, 0.25f});
        auto* c = b->add<eng::ui::Canvas>();
        c->renderMode = eng::ui::RenderMode::WorldSpace;
        b->add<eng::ui::Rect>()->sizeDelta = {16, 8};
        eng::Node* cell = &eng::ui::makeImage(engine, b, std::string(name) + "Cell",
                                              eng::ui::anchoredAt({1, 1}, {-2, -1}, {4, 2}), "")
                               ->node();
        eng::ui::makeImage(engine, cell, std::string(name) + "Dot", eng::ui::at(1, 0, 1, 1), "");
        return cell;
    };
    eng::Node* carried = board("Carried", cam);
    eng::Node* left = board("Left", nullptr);
    frame();
    // Compares the drawing list with rectangles worked out anew, which catches a stale entry for
    // an element that was not laid out again. A canvas unit is a quarter of a world unit of 108
    // pixels, hence 108 / 4.
    const auto expectAsIfNew = [&](const std::string& what) {
        for (const auto& e : ui.elements()) {
            if (e.canvas->renderMode != eng::ui::RenderMode::WorldSpace) continue;
            expectBounds(e.screen, e.rect->screenRect(), what + ": " + e.node->name());
            EXPECT_NEAR(e.pixelScale, e.rect->unit().y * 108 / 4, 1e-3f) << what;
        }
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        uint64_t laidOut;
    };
    // The cases run in order on the same two boards and their moves add up. Moving the cell costs
    // 2 nodes, itself and its dot; a whole board costs 3.
    const std::vector<Case> cases = {
        {"camera moved",
         [&] {
             cam->translate({3, 0.5f, 0});
         },
         0},
        {"camera moved, a cell and its dot too",
         [&] {
             cam->translate({-1, 0, 0});
             carried->translate({0.5f, 0, 0});
         },
         2},
        {"camera turned, and the board it carries with it: laid out whole",
         [&] {
             cam->setLocalEulerAngles({0, 0, 10});
         },
         3},
        {"the left board itself moved, which lays it out whole",
         [&] {
             left->parent()->translate({0, 1, 0});
         },
         3},
    };
    for (const Case& c : cases) {
        c.change();
        // The counter keeps growing, so the difference across the frame is that frame's work over
        // both boards.
        const uint64_t before = ui.nodesLaidOut();
        frame();
        EXPECT_EQ(ui.nodesLaidOut() - before, c.laidOut) << c.what;
        expectAsIfNew(c.what);
    }
}

// A copy flies into a slot: re-parented, then placed by its anchored position in the slot, which must stand.
TEST_F(UiLayout, AnchoredPositionWrittenAfterAReparentStands) {
    eng::ui::Rect* slot = rect(eng::ui::anchoredAt({1, 0}, {-150, 150}, {200, 200}));  // centre 1670, 250
    eng::ui::Rect* token = rect(eng::ui::at(-400, 100, 80, 80));                       // centre 560, 640
    frame();
    struct Case {
        const char* what;
        bool keepWorld;
        Vec2 anchored;
        Vec2 centre;
    };
    for (Case c : {Case{"keeping the world place", true, {0, 0}, {1670, 250}},
                   Case{"keeping the local place", false, {30, -20}, {1700, 230}}}) {
        token->node().setParent(canvas);
        token->anchoredPosition = {-400, 100};
        frame();
        // With keepWorld the reparent asks for the old place on screen, and the field written
        // after it asks for another; the later write has to win. From the slot's centre (1670,
        // 250) an offset of (30, -20) gives (1700, 230).
        token->node().setParent(&slot->node(), c.keepWorld);
        token->anchoredPosition = c.anchored;
        frame();
        // A second frame shows that the value holds and is not undone by what the first one wrote
        // to the node.
        frame();
        EXPECT_NEAR(token->lastScreenRect().centre().x, c.centre.x, 1e-2f) << c.what;
        EXPECT_NEAR(token->lastScreenRect().centre().y, c.centre.y, 1e-2f) << c.what;
        EXPECT_EQ(token->anchoredPosition, c.anchored) << c.what;
    }
    // Re-parented and left alone, it keeps its place on screen as before.
    token->node().setParent(canvas);
    frame();
    EXPECT_NEAR(token->lastScreenRect().centre().x, 1700, 1e-2f);
}

// A canvas switched between the camera's screen plane and the world keeps everything where the child saw it,
// as long as the camera stays where it is.
TEST_F(UiLayout, SwitchingACanvasBetweenScreenAndWorldKeepsItsChildrenInPlace) {
    using eng::ui::RenderMode;
    struct Case {
        const char* what;
        RenderMode from, to;
        // False when leaving world space, where a canvas unit stops being a world unit; just the
        // centres are compared then.
        bool keepsSize;
    };
    const Case cases[] = {
        {"camera screen to world", RenderMode::ScreenCamera, RenderMode::WorldSpace, true},
        {"overlay to world", RenderMode::ScreenOverlay, RenderMode::WorldSpace, true},
        {"world to camera screen", RenderMode::WorldSpace, RenderMode::ScreenCamera, false},
        {"world to overlay", RenderMode::WorldSpace, RenderMode::ScreenOverlay, false},
    };
    for (bool perspective : {false, true}) {
        camera->orthographic = !perspective;
        for (const Case& c : cases) {
            std::string what = std::string(c.what) + (perspective ? ", perspective" : ", orthographic");
            eng::Node* board = engine.createNode("Board");
            auto* cv = board->add<eng::ui::Canvas>();
            cv->renderMode = c.from;
            cv->planeDistance = 10;
            auto* own = board->add<eng::ui::Rect>();
            if (c.from == RenderMode::WorldSpace) {
                // A 4 x 2 world-unit board a little off the middle of the camera's view.
                own->sizeDelta = {4, 2};
                board->setLocalPosition({1, -1, 0});
            }
            const Vec2 unit = c.from == RenderMode::WorldSpace ? Vec2{1, 1} : Vec2{100, 100};
            // Two opposite corners and a part off centre, so that a wrong shift or scale cannot
            // leave them all in place; the nested child added below covers places inherited
            // through a parent.
            std::vector<eng::ui::Rect*> parts = {
                rect(eng::ui::anchoredAt({0, 0}, unit * 0.5f, unit), board),
                rect(eng::ui::anchoredAt({1, 1}, unit * -0.5f, unit), board),
                rect(eng::ui::at(unit.x * 0.3f, 0, unit.x, unit.y * 0.5f), board),
            };
            rect(eng::ui::at(0, 0, unit.x * 0.5f, unit.y * 0.5f), &parts[2]->node());
            parts.push_back(parts[2]->node().child(0)->get<eng::ui::Rect>());
            frame();
            std::vector<Bounds> before;
            for (eng::ui::Rect* p : parts) before.push_back(p->lastScreenRect());

            cv->renderMode = c.to;
            frame();
            for (size_t i = 0; i < parts.size(); ++i) {
                const Bounds now = parts[i]->lastScreenRect();
                const std::string part = what + ", part " + std::to_string(i);
                EXPECT_NEAR(now.centre().x, before[i].centre().x, 0.05f) << part;
                EXPECT_NEAR(now.centre().y, before[i].centre().y, 0.05f) << part;
                if (c.keepsSize) {
                    EXPECT_NEAR(now.width(), before[i].width(), 0.05f) << part;
                    EXPECT_NEAR(now.height(), before[i].height(), 0.05f) << part;
                }
            }
            // Clears the board away, so the next case starts from the fixture's canvas alone.
            engine.destroy(board);
            frame();
        }
    }
}

// At the end of a frame the layout is redone only for what changed: the subtree of a node that moved or whose
// fields were written, the whole canvas when the shape of its tree changed, every canvas for a new view.
// Every change is still seen by the next frame's drawing list.
TEST_F(UiLayout, OnlyWhatChangedIsLaidOutAgain) {
    auto& ui = engine.system<eng::ui::UiSystem>();
    eng::Node* other = eng::ui::makeCanvas(engine, "Other", 1);
    eng::ui::makeLabel(engine, other, "Still", eng::ui::at(0, 0, 10, 10), "s");
    eng::ui::Rect* panel = rect(eng::ui::at(0, 0, 400, 200));
    auto* group = panel->node().add<eng::ui::Group>();
    eng::ui::Label* label = eng::ui::makeLabel(engine, &panel->node(), "L", eng::ui::at(0, 0, 100, 50), "x");
    eng::ui::Rect* lr = label->node().get<eng::ui::Rect>();
    eng::Node* bare = engine.createNode("Bare", &panel->node());
    frame();
    // The first frame settles the new tree. Two more without a change must add nothing, so
    // positions that layout itself writes to nodes must not count as changes.
    uint64_t before = ui.nodesLaidOut();
    frame();
    frame();
    EXPECT_EQ(ui.nodesLaidOut(), before) << "still frames";

    // Returns null for a node that is not listed. The pointer goes into the current list, so the
    // cases look up again after a frame instead of keeping it.
    const auto find = [&](const char* name) -> const eng::ui::UiElement* {
        for (const auto& e : ui.elements())
            if (e.node->name() == name) return &e;
        return nullptr;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        uint64_t laidOut;  // the fixture's canvas has 4 nodes, the other one 2
        std::function<bool()> seen;
    };
    // The cases build on each other, so their order matters: the panel goes to (500, 300), the
    // label's offset of 40 makes 540, and doubling the panel makes 500 + 2 * 40 = 580. A change to
    // the panel costs 3 nodes (panel, label, Bare), one to the label 1, one to the tree's shape
    // the canvas's 4, and a new view 4 + 2 = 6. Moved back, the label comes after Bare, hence
    // sibling index 1.
    const std::vector<Case> cases = {
        {"panel moved",
         [&] {
             panel->node().setPosition({500, 300, 0});
         },
         3,
         [&] {
             return find("L")->screen.centre() == Vec2{500, 300};
         }},
        {"anchored position written",
         [&] {
             lr->anchoredPosition = {40, 0};
         },
         1,
         [&] {
             return find("L")->screen.centre() == Vec2{540, 300};
         }},
        {"size written",
         [&] {
             lr->sizeDelta = {0, 0};
         },
         1, [&] { return find("L")->screen.width() == 0; }},
        {"panel scaled",
         [&] {
             panel->node().setLocalScale({2, 2, 1});
         },
         3,
         [&] {
             return find("L")->screen.centre() == Vec2{580, 300};
         }},
        {"group shaded", [&] { group->alpha = 0.5f; }, 3, [&] { return find("L")->alpha == 0.5f; }},
        {"moved into a child", [&] { label->node().setParent(bare, false); }, 4,
         [&] { return find("L") && find("L")->node->parent() == bare; }},
        {"moved back", [&] { label->node().setParent(&panel->node(), false); }, 4,
         [&] { return find("L")->node->siblingIndex() == 1; }},
        {"sibling order", [&] { label->node().setSiblingIndex(0); }, 4,
         [&] { return find("L")->node->siblingIndex() == 0; }},
        {"a new view",
         [&] {
             eng::view(engine) = {1280, 720};
         },
         6,
         [&] {
             return find("Still")->screen.centre() == Vec2{640, 360};
         }},
    };
    for (const Case& c : cases) {
        c.change();
        before = ui.nodesLaidOut();
        frame();
        EXPECT_EQ(ui.nodesLaidOut() - before, c.laidOut) << c.what;
        EXPECT_TRUE(c.seen()) << c.what;
        before = ui.nodesLaidOut();
        frame();
        EXPECT_EQ(ui.nodesLaidOut(), before) << c.what << ", then still";
    }
}

}  // namespace
