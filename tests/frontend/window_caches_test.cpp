// The window's caches without a window: the byte-bounded LRU, the raster size buckets and reading a
// picture's declared size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frontend/lru_budget.h"
#include "platform/frontend/size_bucket.h"
#include "platform/frontend/size_settle.h"
#include "platform/frontend/svg_size.h"

namespace eng::window {
namespace {

TEST(LruBudget, EvictsTheLeastRecentlyUsedUntilWithinBudget) {
    std::vector<int> released;
    LruBudget<std::string, int> c(100, [&](int& v) { released.push_back(v); });
    c.put("a", 1, 40);
    c.put("b", 2, 40);
    ASSERT_NE(c.find("a"), nullptr);  // a is now the most recent
    c.put("c", 3, 40);                // over budget: b goes
    EXPECT_EQ(released, std::vector<int>{2});
    EXPECT_EQ(c.find("b"), nullptr);
    EXPECT_EQ(*c.find("a"), 1);
    EXPECT_EQ(c.usedBytes(), 80u);

    // Replacing an entry releases the old value and counts only the new size.
    c.put("a", 4, 10);
    EXPECT_EQ(released, (std::vector<int>{2, 1}));
    EXPECT_EQ(c.usedBytes(), 50u);

    c.clear();
    EXPECT_EQ(released.size(), 4u);
    EXPECT_EQ(c.usedBytes(), 0u);
}

TEST(LruBudget, KeepsAnEntryLargerThanTheBudgetUntilTheNextOne) {
    std::vector<int> released;
    LruBudget<int, int> c(100, [&](int& v) { released.push_back(v); });
    c.put(1, 1, 30);
    c.put(2, 2, 500);  // the frame that asked for it must be able to draw it
    EXPECT_EQ(released, std::vector<int>{1});
    ASSERT_NE(c.find(2), nullptr);
    c.put(3, 3, 10);
    EXPECT_EQ(released, (std::vector<int>{1, 2}));
    EXPECT_EQ(c.size(), 1u);
}

TEST(LruBudget, GoesOverBudgetRatherThanEvictWhatIsKept) {
    // Values are "frame last drawn"; the current frame's are kept, so a frame that needs more than the
    // budget does not evict and rebuild its own pictures over and over.
    int frame = 1;
    std::vector<int> released;
    LruBudget<int, int> c(
        100, [&](int& v) { released.push_back(v); }, [&](const int& v) { return v == frame; });
    c.put(1, 1, 60);
    frame = 2;
    c.put(2, 2, 60);  // frame 1's entry goes
    c.put(3, 2, 60);  // over budget, but everything left is this frame's
    EXPECT_EQ(released, std::vector<int>{1});
    EXPECT_EQ(c.usedBytes(), 120u);
    frame = 3;
    c.put(4, 3, 10);  // the next frame sheds the old entries again
    EXPECT_EQ(c.usedBytes(), 70u);
}

TEST(SizeBucket, RoundsUpByAtMostAnEighth) {
    int distinct = 0, last = 0;
    for (int n = 1; n <= 5000; ++n) {
        int b = sizeBucket(n);
        EXPECT_GE(b, std::min(n, kMaxRasterSize)) << n;
        if (n > kMinRasterSize && n < kMaxRasterSize) {
            EXPECT_LE(b, n + n / 8 + 1) << n;
        }
        EXPECT_EQ(sizeBucket(b), b) << n;
        EXPECT_GE(b, last) << n;
        if (b != last) ++distinct;
        last = b;
    }
    // A picture growing from nothing to full screen passes few sizes, each rasterised once.
    EXPECT_LT(distinct, 80);
}

TEST(SvgDeclaredSize, ReadsWidthHeightOrViewBox) {
    struct Case {
        const char* text;
        bool found;
        float w, h;
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128" viewBox="0 0 10 10">)", true,
         256, 128},
        {R"(<?xml version="1.0"?><svg viewBox="0 0 1920 1080" xmlns="x">)", true, 1920, 1080},
        {R"(<svg width="100%" height="100%" viewBox="0,0,40,30">)", true, 40, 30},
        {R"(<svg stroke-width="3" viewBox="0 0 64 32">)", true, 64, 32},
        {R"(<svg width='12px' height='6px'>)", true, 12, 6},
        {R"(<svg width="2em" height="1em">)", false, 0, 0},
        {R"(<html></html>)", false, 0, 0},
    };
    for (const Case& c : cases) {
        auto s = svgDeclaredSize(c.text);
        ASSERT_EQ(s.has_value(), c.found) << c.text;
        if (!s) continue;
        EXPECT_FLOAT_EQ(s->x, c.w) << c.text;
        EXPECT_FLOAT_EQ(s->y, c.h) << c.text;
    }
}

TEST(SvgBand, CutsTheRootToTheBandsRowsAndKeepsTheDrawing) {
    const std::string svg =
        R"(<?xml version="1.0"?>)"
        "\n"
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 960 540">)"
        R"(<rect x="0" y="0" width="960" height="540" stroke-width="2"/></svg>)";
    // 1280 pixels wide is 0.75 units a pixel; rows 360..540 are units 270..405.
    auto band = svgBand(svg, 1280, 360, 180);
    ASSERT_TRUE(band);
    auto size = svgDeclaredSize(*band);
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->x, 1280);
    EXPECT_FLOAT_EQ(size->y, 180);
    EXPECT_NE(band->find(R"(viewBox="0 270 960 135")"), std::string::npos) << *band;
    // Only the root changes: the prologue and the drawing (with its own width and height) stay.
    EXPECT_EQ(band->substr(0, 22), R"(<?xml version="1.0"?>)"
                                   "\n");
    EXPECT_NE(band->find(R"(<rect x="0" y="0" width="960" height="540" stroke-width="2"/>)"),
              std::string::npos);
    EXPECT_EQ(band->find("1920"), std::string::npos);

    // Without a viewBox the declared size is the drawing's extent.
    auto plain = svgBand(R"(<svg width="100" height="50"><g/></svg>)", 200, 10, 20);
    ASSERT_TRUE(plain);
    EXPECT_NE(plain->find(R"(viewBox="0 5 100 10")"), std::string::npos) << *plain;

    EXPECT_EQ(svgRasterHeight({1920, 1080}, 1280), 720);
    EXPECT_EQ(svgRasterHeight({100, 33}, 10), 4);  // rounded up, as the rasteriser sizes its surface
}

TEST(SvgBand, RefusesRootsItCannotCutExactly) {
    for (const char* svg : {
             R"(<svg width="100" height="100" viewBox="0 0 200 100"><g/></svg>)",  // letterboxed drawing
             R"(<svg width="10" height="20" viewBox="0 0 10 10" preserveAspectRatio="none"><g/></svg>)",
             R"(<svg width="10cm" height="10cm"><g/></svg>)",
             R"(<html/>)",
         })
        EXPECT_FALSE(svgBand(svg, 100, 0, 10)) << svg;
}

TEST(SvgPart, StretchesTheRegionToTheNewSizeEachWayOnItsOwn) {
    // Declared 100 by 50, drawn in units twice as small: region (10, 5) 20 by 10 is units (30, 30) 40 by 20.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" )"
                            R"(viewBox="10 20 200 100"><rect x="10" y="20" width="200" height="100"/></svg>)";
    auto part = svgPart(svg, 10, 5, 20, 10, 80, 10);
    ASSERT_TRUE(part);
    for (const char* piece : {R"( width="80" height="10" viewBox="0 0 80 10")",
                              R"x(><g transform="matrix(2 0 0 0.5 -60 -15)"><rect x="10" y="20")x",
                              R"(height="100"/></g></svg>)"})
        EXPECT_NE(part->find(piece), std::string::npos) << *part;
    EXPECT_EQ(part->find("width=\"100\""), std::string::npos) << *part;
    // The result is plain enough to be cut into bands like any picture.
    auto size = svgDeclaredSize(*part);
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->x, 80);
    EXPECT_FLOAT_EQ(size->y, 10);
    EXPECT_TRUE(svgBand(*part, 80, 0, 5));

    // Roots that cannot be rewritten exactly, and empty sizes, give nothing.
    EXPECT_FALSE(svgPart(R"(<svg width="10" height="20" viewBox="0 0 10 10"><g/></svg>)", 0, 0, 5, 5, 9, 9));
    EXPECT_FALSE(svgPart(R"(<svg width="10" height="10"/>)", 0, 0, 5, 5, 9, 9));
    EXPECT_FALSE(svgPart(svg, 0, 0, 5, 5, 0, 9));
}

TEST(SizeSettle, ANewPictureIsTakenAtItsSizeAndAChangedOneWaitsUntilItHolds) {
    SizeSettle s;
    EXPECT_TRUE(s.ask(300, 1).settled);
    EXPECT_TRUE(s.ask(300, 2).settled);
    // It grows: each size passed is waited out, and the last one held is taken after 20 frames.
    uint64_t f = 3;
    for (int w = 310; w < 400; w += 10, ++f) EXPECT_FALSE(s.ask(w, f).settled) << w;
    const uint64_t held = f;
    for (; f < held + SizeSettle::kSettleFrames; ++f) EXPECT_FALSE(s.ask(400, f).settled);
    EXPECT_EQ(s.ask(400, f).width, 400);
    EXPECT_TRUE(s.ask(400, f).settled);
}

TEST(SizeSettle, OnePictureAtTwoSizesInEveryFrameSettlesAtBoth) {
    SizeSettle s;
    s.ask(300, 1);
    s.ask(130, 1);
    for (uint64_t f = 2; f < 40; ++f) {
        EXPECT_TRUE(s.ask(300, f).settled) << f;
        EXPECT_TRUE(s.ask(130, f).settled) << f;
    }
}

TEST(SizeSettle, ABoxMovingByAFractionOfAPixelKeepsItsRaster) {
    SizeSettle s;
    s.ask(157, 1);
    for (uint64_t f = 2; f < 40; ++f) {
        const SizeSettle::Verdict v = s.ask(f % 2 ? 158 : 157, f);
        EXPECT_TRUE(v.settled) << f;
        EXPECT_EQ(v.width, 157) << f;
    }
}

TEST(SizeSettle, ShownAgainAtItsSizeItStaysSettledUnlessItWasDrawnAtAnotherMeanwhile) {
    SizeSettle hidden;
    hidden.ask(500, 1);
    EXPECT_TRUE(hidden.ask(500, 50).settled);  // a pause panel shown again

    SizeSettle resized;
    resized.ask(500, 1);
    resized.ask(600, 10);  // drawn at another size in between
    EXPECT_FALSE(resized.ask(500, 50).settled);
}

TEST(SizeSettle, ASizeThatKeepsChangingNeverSettles) {
    SizeSettle s;
    s.ask(100, 1);
    // A pulse: the same sizes again and again, none for long.
    for (uint64_t f = 2; f < 400; ++f) {
        const int step = int(f % 30);
        const int w = 104 + 3 * (step < 15 ? step : 30 - step);
        EXPECT_FALSE(s.ask(w, f).settled) << f << " " << w;
    }
}

}  // namespace
}  // namespace eng::window
