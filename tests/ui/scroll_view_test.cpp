#include "platform/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "tests/ui/ui_fixture.h"

namespace {

using eng::Vec2;
using Journal = std::vector<std::string>;

// Counts clicks and takes no part in drags.
class Clicks : public eng::ComponentOf<Clicks> {
public:
    int count = 0;
    void onClick(const eng::PointerEvent&) override { ++count; }
    static void describe(eng::Describe<Clicks>& d) { d.name("Clicks"); }
};

class UiScrollView : public uitest::UiFixture {
protected:
    UiScrollView() {
        // A 1000-pixel viewport over 3000 pixels of content: 2000 pixels to scroll.
        view = eng::ui::makeScrollView(engine, canvas, "List", eng::ui::at(0, 0, 1000, 300), {3000, 0});
    }
    float contentLeft() { return view->content->screenRect().min.x; }

    eng::ui::ScrollView* view = nullptr;
};

TEST_F(UiScrollView, NormalizedPositionIsClampedAndMovesTheContent) {
    struct Case {
        float set, got, left;
    };
    // The viewport spans 460..1460 on screen.
    for (Case c : {Case{0, 0, 460}, Case{0.25f, 0.25f, -40}, Case{1, 1, -1540}, Case{1.7f, 1, -1540},
                   Case{-0.5f, 0, 460}}) {
        view->setNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(view->normalizedPosition(), c.got) << c.set;
        EXPECT_NEAR(contentLeft(), c.left, 1e-2f) << c.set;
    }
}

TEST_F(UiScrollView, ContentThatFitsStaysAtTheStart) {
    view->content->sizeDelta.x = 600;
    view->setNormalizedPosition(0.8f);
    EXPECT_NEAR(contentLeft(), 460, 1e-2f);
}

TEST_F(UiScrollView, DragOnAButtonInsideScrollsInsteadOfClicking) {
    eng::Node* content = &view->content->node();
    eng::ui::Button* item = eng::ui::makeButton(engine, content, "Item",
                                                eng::ui::anchoredAt({0, 0.5f}, {150, 0}, {200, 200}), "");
    auto* clicks = item->node().add<Clicks>();
    drag({610, 540}, {410, 540}, 4);  // 200 pixels to the left: a tenth of the scroll
    EXPECT_NEAR(view->normalizedPosition(), 0.1f, 1e-4f);
    EXPECT_NEAR(contentLeft(), 260, 1e-2f);
    EXPECT_EQ(clicks->count, 0);

    // The item now spans 410..610, partly outside the viewport (460..1460): only the part inside takes hits.
    tap({430, 540});
    EXPECT_EQ(clicks->count, 0);
    tap({500, 540});
    EXPECT_EQ(clicks->count, 1);
}

// A piece that handles drags is dragged out of the list without scrolling it, also when the press lands on a
// part of it (its picture) that does not handle drags itself; the list's own background still scrolls it.
TEST_F(UiScrollView, DragGoesToTheElementThatHandlesItAlone) {
    eng::Node* content = &view->content->node();
    eng::Node* piece = &eng::ui::makeImage(engine, content, "Piece",
                                           eng::ui::anchoredAt({0, 0.5f}, {150, 0}, {200, 200}), "")
                            ->node();
    record(*piece);
    eng::ui::makeImage(engine, piece, "Face", eng::ui::at(0, 40, 100, 60), "");
    struct Case {
        const char* what;
        Vec2 from;
        float scrolled;
        Journal heard;
    };
    const Case cases[] = {
        {"on the piece",
         {700, 500},
         0,
         {"Piece:down", "Piece:beginDrag", "Piece:drag", "Piece:drag", "Piece:up", "Piece:endDrag"}},
        {"on its face", {710, 580}, 0, {"Piece:beginDrag", "Piece:drag", "Piece:drag", "Piece:endDrag"}},
        {"on the list", {1000, 540}, 0.1f, {}},
    };
    for (const Case& c : cases) {
        view->setNormalizedPosition(0);
        journal.clear();
        drag(c.from, c.from + Vec2{-200, 0}, 2);
        EXPECT_NEAR(view->normalizedPosition(), c.scrolled, 1e-4f) << c.what;
        EXPECT_EQ(journal, c.heard) << c.what;
    }
}

}  // namespace
