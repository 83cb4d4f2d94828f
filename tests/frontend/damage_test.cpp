// What a new draw list changes on a screen that shows the last one.

#include "platform/frontend/damage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng::window {
namespace {

// Most tests here hand damagedRects the old and new draw lists, each with its extents, and compare
// the rectangles it returns, order included. The items serve to tell what changed, while the
// rectangles come from the extents alone. Two further tests check the helpers for cutting one
// rectangle out of another and for telling whether triangles may be drawn in part.
DrawItem box(float x) {
    DrawItem d;
    d.centre = {x, 0};
    d.size = {10, 10};
    return d;
}
// The last member is 0 by default; a case that gives another value there makes the extent differ
// though its place is the same.
ItemExtent at(int x, int w = 10, bool partialOk = true) { return {{x, 0, w, 10}, partialOk, 0}; }

// The two lists run in step: ext[i] belongs to items[i], so anything added or removed must be so
// in both.
struct Frame {
    std::vector<DrawItem> items;
    std::vector<ItemExtent> ext;
};

TEST(Damage, OnlyWhatDiffersIsDrawnAgain) {
    const Frame before{{box(0), box(100), box(200)}, {at(0), at(100), at(200)}};
    struct Case {
        const char* what;
        Frame now;
        std::vector<PixelRect> want;
    };
    // Rectangles are x, y, width, height. A box moved from 100 to 105 covers 100 to 110 and then
    // 105 to 115, joined as 100 with width 15. Items are not matched by index: with one added in
    // the middle, the box at 200 goes from index 2 to 3 and still counts as unchanged. The wide
    // change spans 5 to 205, touching both 0 to 11 and 200 to 211, so all three become 0 to 211.
    const Case cases[] = {
        {"nothing changed", before, {}},
        {"one moved: where it was and where it is",
         {{box(0), box(105), box(200)}, {at(0), at(105), at(200)}},
         {{100, 0, 15, 10}}},
        {"same item, another raster",
         {before.items, {at(0), {{100, 0, 10, 10}, true, 7}, at(200)}},
         {{100, 0, 10, 10}}},
        {"one added in the middle: the rest keep their places",
         {{box(0), box(100), box(50), box(200)}, {at(0), at(100), at(50), at(200)}},
         {{50, 0, 10, 10}}},
        {"one taken away", {{box(0), box(200)}, {at(0), at(200)}}, {{100, 0, 10, 10}}},
        {"two apart stay two",
         {{box(1), box(100), box(201)}, {at(1), at(100), at(201)}},
         {{0, 0, 11, 10}, {200, 0, 11, 10}}},
        {"a wide change joins two apart into one",
         {{box(1), box(100), box(201)}, {at(1), {{5, 0, 200, 10}, true, 7}, at(201)}},
         {{0, 0, 211, 10}}},
        {"an item that draws nothing changes nothing",
         {{box(0), box(100), box(200), box(300)}, {at(0), at(100), at(200), {}}},
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(damagedRects(before.items, before.ext, c.now.items, c.now.ext), c.want) << c.what;
}

TEST(Damage, ReorderedItemsAreDrawnAgainAndManyRectanglesBecomeOne) {
    // Swapping two overlapping items changes the pixels where they meet.
    const Frame a{{box(0), box(5)}, {at(0), at(5)}};
    // Only the order differs. Both boxes are redrawn whole, 0 to 15, not just the overlap from 5
    // to 10.
    const Frame b{{box(5), box(0)}, {at(5), at(0)}};
    EXPECT_EQ(damagedRects(a.items, a.ext, b.items, b.ext), (std::vector<PixelRect>{{0, 0, 15, 10}}));

    Frame many, moved;
    for (int i = 0; i < 10; ++i) {
        many.items.push_back(box(float(i * 100)));
        many.ext.push_back(at(i * 100));
        moved.items.push_back(box(float(i * 100 + 1)));
        moved.ext.push_back(at(i * 100 + 1));
    }
    // Ten separate rectangles exceed the limit of 4 passed here, so one box bounds them all: from
    // 0 to the last item's new right edge, 901 + 10 = 911.
    EXPECT_EQ(damagedRects(many.items, many.ext, moved.items, moved.ext, 4),
              (std::vector<PixelRect>{{0, 0, 911, 10}}));
}

TEST(Damage, SubtractingLeavesWhatTheCutMisses) {
    struct Case {
        PixelRect area, cut;
        std::vector<PixelRect> want;
    };
    // For the hole, full-width strips above and below come first, then the left and right pieces
    // at the cut's own height. They do not overlap: 30 + 20 + 10 + 20 = 80, which is 100 less the
    // cut's 20.
    const Case cases[] = {
        {{0, 0, 10, 10}, {20, 20, 5, 5}, {{0, 0, 10, 10}}},  // apart
        {{0, 0, 10, 10}, {-5, -5, 30, 30}, {}},              // covered
        {{0, 0, 10, 10}, {0, 0, 4, 10}, {{4, 0, 6, 10}}},    // a side
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {{0, 0, 10, 3}, {0, 8, 10, 2}, {0, 3, 2, 5}, {6, 3, 4, 5}}},  // a hole
    };
    for (const Case& c : cases) {
        std::vector<PixelRect> out;
        subtract(c.area, c.cut, out);
        EXPECT_EQ(out, c.want) << c.cut.x << "," << c.cut.y;
    }
}

TEST(Damage, AnItemDrawnOnlyWholeIsDrawnWholeWhereverTouched) {
    // A scaled picture under a small change: the rectangle grows over all of it, and then over what it meets.
    const Frame before{{box(0), box(50), box(300)}, {at(0, 100, false), at(50), at(95, 10, false)}};
    // The change covers 50 to 61, which touches the first item and grows to 0 to 100. Only then
    // does it meet the item at 95, giving 0 to 105, so one check against the first rectangle would
    // miss that item.
    const Frame now{{box(0), box(51), box(300)}, {at(0, 100, false), at(51), at(95, 10, false)}};
    EXPECT_EQ(damagedRects(before.items, before.ext, now.items, now.ext),
              (std::vector<PixelRect>{{0, 0, 105, 10}}));
}

TEST(Damage, TrianglesDrawInPartUnlessTwoMakeAnUprightRectangle) {
    // Two triangles of a quad, split along the diagonal from a to c.
    auto quad = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) { return std::vector<Vec2>{a, b, c, a, c, d}; };
    auto join = [](std::vector<Vec2> a, const std::vector<Vec2>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* what;
        std::vector<Vec2> corners;
        bool same;
    };
    // True means part of the triangles can be drawn with the same result as the whole. One upright
    // rectangle anywhere in the list makes the answer false, even after a slanted quad, and
    // corners 0.3 or 0.2 of a pixel off still count as upright.
    const Case cases[] = {
        {"one triangle", {{0, 0}, {10, 0}, {0, 10}}, true},
        {"a ground's row in perspective", quad({0, 100}, {40, 0}, {60, 0}, {100, 100}), true},
        // A column edge straight down the middle of the view is upright, yet its quad is no rectangle.
        {"a quad with one upright side", quad({50, 100}, {50, 0}, {70, 0}, {90, 100}), true},
        {"an upright quad", quad({0, 0}, {10, 0}, {10, 10}, {0, 10}), false},
        {"an upright quad off by less than half a pixel", quad({0, 0}, {10.3f, 0}, {10, 10.2f}, {0, 10}),
         false},
        {"an upright quad after a slanted one",
         join(quad({0, 100}, {40, 0}, {60, 0}, {100, 100}), quad({0, 0}, {10, 0}, {10, 10}, {0, 10})), false},
    };
    for (const Case& c : cases) EXPECT_EQ(trianglesDrawSameInPart(c.corners), c.same) << c.what;
}

}  // namespace
}  // namespace eng::window
