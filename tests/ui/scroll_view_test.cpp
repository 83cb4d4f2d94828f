#include "platform/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "tests/ui/ui_fixture.h"

namespace {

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
    record(item->node());
    drag({610, 540}, {410, 540}, 4);  // 200 pixels to the left: a tenth of the scroll
    EXPECT_NEAR(view->normalizedPosition(), 0.1f, 1e-4f);
    EXPECT_NEAR(contentLeft(), 260, 1e-2f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Item:click"), 0);

    // The item now spans 410..610, partly outside the viewport (460..1460): only the part inside takes hits.
    journal.clear();
    tap({430, 540});
    EXPECT_TRUE(journal.empty());
    tap({500, 540});
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Item:click"), 1);
}

}  // namespace
