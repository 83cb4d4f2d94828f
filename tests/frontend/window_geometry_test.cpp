// The window's pure maths: letterboxing and pointer conversion, fill shapes, frame pacing.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/frontend/fill_geometry.h"
#include "platform/frontend/frame_pacer.h"
#include "platform/frontend/plate_parts.h"
#include "platform/frontend/view_mapping.h"

namespace eng::window {
namespace {

TEST(Letterbox, FitsTheViewAndCentresTheBars) {
    struct Case {
        int w, h;
        Viewport want;
    };
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080, 1.0f}},
        {1280, 720, {0, 0, 1280, 720, 1280 / 1920.0f}},
        {800, 600, {0, 75, 800, 450, 800 / 1920.0f}},  // bars above and below
        {2560, 1080, {320, 0, 1920, 1080, 1.0f}},      // bars left and right
        {0, 720, {}},
    };
    for (const Case& c : cases) {
        Viewport v = letterbox(c.w, c.h);
        EXPECT_EQ(v.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(v.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_EQ(v.w, c.want.w) << c.w << "x" << c.h;
        EXPECT_EQ(v.h, c.want.h) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.scale, c.want.scale) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, LogicalOriginIsBottomLeftAndPointsRoundTrip) {
    Viewport v = letterbox(800, 600);
    // The view's bottom-left corner is the bottom of the picture, above the lower bar.
    Vec2 bl = toPixels(v, {0, 0});
    EXPECT_FLOAT_EQ(bl.x, 0);
    EXPECT_FLOAT_EQ(bl.y, 525);
    Vec2 tr = toPixels(v, {1920, 1080});
    EXPECT_FLOAT_EQ(tr.x, 800);
    EXPECT_FLOAT_EQ(tr.y, 75);

    for (Vec2 p : {Vec2{0, 0}, Vec2{960, 540}, Vec2{1919, 3}, Vec2{17.5f, 1000}}) {
        Vec2 back = toLogical(v, toPixels(v, p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    // A click in the top bar lands above the view, where nothing can be hit.
    EXPECT_GT(toLogical(v, {400, 10}).y, 1080);
}

TEST(Letterbox, NothingIsDrawnOverTheBars) {
    const Viewport v = letterbox(800, 600);  // the view is (0, 75) to (800, 525) of the window
    EXPECT_EQ(drawableRect(v), (PixelRect{0, 75, 800, 450}));
    struct Case {
        float clip[4];  // logical: bottom-left corner and size
        PixelRect want;
    };
    const Case cases[] = {
        {{0, 0, 960, 540}, {0, 300, 400, 225}},          // the lower left quarter, as it is
        {{-500, -500, 1000, 1000}, {0, 316, 209, 209}},  // cut at the left and the lower bar
        {{1800, 1000, 400, 400}, {750, 75, 50, 34}},     // cut at the right and the upper bar
        {{0, -300, 1920, 200}, {0, 0, 0, 0}},            // wholly in the lower bar: nothing shows
        {{2000, 0, 100, 1080}, {0, 0, 0, 0}},            // beyond the right edge
    };
    for (const Case& c : cases) {
        const PixelRect r = drawableRect(v, c.clip);
        EXPECT_EQ(r.empty(), c.want.empty()) << c.clip[0] << "," << c.clip[1];
        if (!c.want.empty()) {
            EXPECT_EQ(r, c.want) << c.clip[0] << "," << c.clip[1];
        }
    }
}

float area(const std::vector<UnitTriangle>& tris) {
    float a = 0;
    for (const UnitTriangle& t : tris)
        a += 0.5f * std::fabs((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.c.x - t.a.x) * (t.b.y - t.a.y));
    return a;
}

TEST(FillGeometry, ShowsTheFilledShareOfThePicture) {
    for (FillKind k : {FillKind::Horizontal, FillKind::Vertical, FillKind::Radial})
        for (FillOrigin o : {FillOrigin::Left, FillOrigin::Right, FillOrigin::Bottom, FillOrigin::Top})
            for (bool cw : {true, false})
                for (float amount : {0.0f, 0.1f, 0.25f, 0.5f, 0.6f, 0.875f, 1.0f}) {
                    // Radial shares are of the angle, not the area, except at quarter steps.
                    auto tris = fillTriangles(k, o, amount, cw);
                    if (k != FillKind::Radial || std::fmod(amount * 8, 1.0f) == 0) {
                        EXPECT_NEAR(area(tris), amount, 1e-4f) << int(k) << " " << int(o) << " " << amount;
                    }
                    for (const UnitTriangle& t : tris)
                        for (Vec2 p : {t.a, t.b, t.c}) {
                            EXPECT_GE(p.x, -1e-5f);
                            EXPECT_LE(p.x, 1 + 1e-5f);
                            EXPECT_GE(p.y, -1e-5f);
                            EXPECT_LE(p.y, 1 + 1e-5f);
                        }
                }
    EXPECT_NEAR(area(fillTriangles(FillKind::None, FillOrigin::Left, 0.3f, true)), 1, 1e-6f);
}

// Every corner of a fill's triangles lies in the given box (u0..u1, v0..v1).
void expectInside(const std::vector<UnitTriangle>& tris, float u0, float v0, float u1, float v1) {
    ASSERT_FALSE(tris.empty());
    for (const UnitTriangle& t : tris)
        for (Vec2 p : {t.a, t.b, t.c}) {
            EXPECT_GE(p.x, u0 - 1e-5f);
            EXPECT_LE(p.x, u1 + 1e-5f);
            EXPECT_GE(p.y, v0 - 1e-5f);
            EXPECT_LE(p.y, v1 + 1e-5f);
        }
}

TEST(FillGeometry, StartsAtTheOriginSideAndTurnsTheAskedWay) {
    expectInside(fillTriangles(FillKind::Horizontal, FillOrigin::Right, 0.3f, true), 0.7f, 0, 1, 1);
    expectInside(fillTriangles(FillKind::Vertical, FillOrigin::Bottom, 0.3f, true), 0, 0, 1, 0.3f);
    expectInside(fillTriangles(FillKind::Vertical, FillOrigin::Top, 0.3f, true), 0, 0.7f, 1, 1);
    // A quarter from the top, clockwise, is the top-right quarter; anticlockwise the top-left.
    expectInside(fillTriangles(FillKind::Radial, FillOrigin::Top, 0.25f, true), 0.5f, 0.5f, 1, 1);
    expectInside(fillTriangles(FillKind::Radial, FillOrigin::Top, 0.25f, false), 0, 0.5f, 0.5f, 1);
    // From the bottom, clockwise on screen, the sweep goes to the left first.
    expectInside(fillTriangles(FillKind::Radial, FillOrigin::Bottom, 0.25f, true), 0, 0, 0.5f, 0.5f);
}

TEST(FramePacer, KeepsSixtyFramesASecondWithoutDrift) {
    FramePacer p;
    double now = 0;
    // A loop whose work takes 5 ms and whose sleeps oversleep by up to a millisecond.
    for (int i = 0; i < 600; ++i) {
        now += 0.005;
        now += p.wait(now) + (i % 3) * 0.0004;
    }
    EXPECT_NEAR(now, 0.005 + 600 / 60.0, 0.002);
    // Falling far behind starts afresh rather than running frames back to back.
    double late = now + 1.0;
    EXPECT_DOUBLE_EQ(p.wait(late), 0);
    EXPECT_NEAR(p.wait(late + 0.005), p.period() - 0.005, 1e-9);
}

// The parts of a plate tile its box: every pixel is drawn by exactly one part.
void expectTiles(const PlateParts& p, const PixelRect& box) {
    long long area = 0;
    for (int i = 0; i < p.count; ++i) {
        const PixelRect& d = p.parts[size_t(i)].dst;
        area += (long long)d.w * d.h;
        EXPECT_GE(d.x, box.x);
        EXPECT_GE(d.y, box.y);
        EXPECT_LE(d.x + d.w, box.x + box.w);
        EXPECT_LE(d.y + d.h, box.y + box.h);
        for (int j = 0; j < i; ++j) {
            const PixelRect& e = p.parts[size_t(j)].dst;
            EXPECT_TRUE(d.x >= e.x + e.w || e.x >= d.x + d.w || d.y >= e.y + e.h || e.y >= d.y + d.h)
                << "parts " << j << " and " << i << " overlap";
        }
    }
    EXPECT_EQ(area, (long long)box.w * box.h);
}

TEST(PlateParts, CornersKeepOneScaleAndTheEdgesTakeTheRest) {
    const Vec2 picture{512, 160};
    const ui::Border border{62, 78, 62, 62};  // left, bottom, right, top
    struct Case {
        PixelRect box;
        int left, right, top, bottom;  // the corners' sizes in pixels
    };
    const Case cases[] = {
        {{10, 20, 256, 80}, 31, 31, 31, 39},  // its own shape at half size: the picture, halved
        {{0, 0, 700, 80}, 31, 31, 31, 39},    // wider: the height keeps the scale, the top edge stretches
        {{5, 5, 100, 80}, 31, 31, 31, 39},    // narrower, with room for the round ends
        {{0, 0, 60, 160}, 30, 30, 30, 38},    // too narrow for them: the width sets the scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box.w) + "x" + std::to_string(c.box.h));
        const PlateParts p = plateParts(c.box, picture, border);
        expectTiles(p, c.box);
        const PlatePart& first = p.parts[0];  // the top left corner
        EXPECT_EQ(first.dst.w, c.left);
        EXPECT_EQ(first.dst.h, c.top);
        EXPECT_EQ(first.region, (PictureRegion{0, 0, 62, 62}));
        const PlatePart& last = p.parts[size_t(p.count - 1)];  // the bottom right corner
        EXPECT_EQ(last.dst.w, c.right);
        EXPECT_EQ(last.dst.h, c.bottom);
        EXPECT_EQ(last.region, (PictureRegion{450, 82, 62, 78}));
    }

    // However small the box, the parts never reach past it.
    expectTiles(plateParts({3, 3, 1, 1}, picture, border), {3, 3, 1, 1});
    expectTiles(plateParts({0, 0, 3, 200}, picture, border), {0, 0, 3, 200});

    // The middle shows the picture between the borders, stretched to the rest of the box.
    const PlateParts wide = plateParts({0, 0, 700, 80}, picture, border);
    ASSERT_EQ(wide.count, 9);
    EXPECT_EQ(wide.parts[4].dst, (PixelRect{31, 31, 638, 10}));
    EXPECT_EQ(wide.parts[4].region, (PictureRegion{62, 62, 388, 20}));
}

TEST(PlateParts, BordersThatLeaveNoMiddleCutNothing) {
    EXPECT_EQ(plateParts({0, 0, 100, 100}, {100, 100}, {50, 0, 50, 0}).count, 0);
    EXPECT_EQ(plateParts({0, 0, 100, 100}, {100, 100}, {}).count, 0);
    EXPECT_EQ(plateParts({0, 0, 0, 100}, {100, 100}, {10, 10, 10, 10}).count, 0);
    EXPECT_FALSE(plateCuts({100, 100}, {-1, 10, 10, 10}));
}

TEST(PlateParts, TheBoxIsWholePixelsAboutTheCentre) {
    const Viewport v = letterbox(1280, 720);  // two output pixels for three logical ones
    EXPECT_EQ(plateBox(v, {960, 540}, {300, 96}), (PixelRect{540, 328, 200, 64}));
    // Edges that fall between pixels are rounded each on its own: the box keeps its place.
    EXPECT_EQ(plateBox(v, {100.4f, 1000}, {151, 51}), (PixelRect{17, 36, 100, 34}));
}

}  // namespace
}  // namespace eng::window
