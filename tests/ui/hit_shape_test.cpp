// Hit shapes: an element with a polygon takes hits only inside it, and what lies beneath gets the rest.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ui/ui_fixture.h"

namespace {

using eng::Vec2;

class UiHitShape : public uitest::UiFixture {};

// Two right triangles halving the same square, and a backdrop under both.
TEST_F(UiHitShape, EachTriangleOfASquareTakesTheHitsInsideIt) {
    element("Backdrop", {960, 540}, {600, 600});
    uitest::Recorder* lower = element("Lower", {960, 540});  // the square 860..1060 both ways
    uitest::Recorder* upper = element("Upper", {960, 540});
    lower->node().get<eng::ui::Image>()->hitShape = {0, 0, 1, 0, 0, 1};  // below the falling diagonal
    upper->node().get<eng::ui::Image>()->hitShape = {1, 0, 1, 1, 0, 1};  // above it
    struct Case {
        Vec2 at;
        const char* expected;
    };
    for (const Case& c : {Case{{880, 460}, "Lower"}, Case{{1040, 620}, "Upper"}, Case{{880, 600}, "Lower"},
                          Case{{1050, 560}, "Upper"}, Case{{1100, 540}, "Backdrop"}}) {
        journal.clear();
        tap(c.at);
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.front(), std::string(c.expected) + ":down") << c.at.x << ", " << c.at.y;
    }
}

TEST_F(UiHitShape, ADropReachesTheShapeUnderThePointer) {
    element("Piece", {300, 300}, {100, 100});
    uitest::Recorder* left = element("Left", {960, 540});
    uitest::Recorder* right = element("Right", {1060, 540});  // the boxes overlap from 1000 to 1060
    left->node().get<eng::ui::Image>()->hitShape = {0, 0, 0.5f, 1, 1, 0};   // a triangle pointing up
    right->node().get<eng::ui::Image>()->hitShape = {0, 1, 1, 1, 0.5f, 0};  // one pointing down
    // In the overlap, near the bottom: inside the upward triangle, outside the downward one.
    drag({300, 300}, {1010, 460});
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Left:drop(Piece)"), journal.end());
    journal.clear();
    // Near the top of the overlap: inside the downward triangle only.
    drag({300, 300}, {1010, 620});
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Right:drop(Piece)"), journal.end());
}

TEST_F(UiHitShape, FewerThanThreeCornersMeanTheWholeRectangle) {
    uitest::Recorder* r = element("Box", {960, 540});
    r->node().get<eng::ui::Image>()->hitShape = {0, 0, 1, 1};
    tap({1055, 545});
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "Box:down");
}

}  // namespace
