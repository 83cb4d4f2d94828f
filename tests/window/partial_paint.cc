// A frame painted only where it changed shows, pixel for pixel, what the same frame painted whole shows:
// through SDL's software renderer, which keeps its pixels between frames as the window does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/painter.h"
#include "platform/services/log.h"

namespace eng::window {
namespace {

// Paints a frame twice through the painter, once over the previous frame with only the changes
// redrawn and once whole on a fresh canvas, and compares the results pixel by pixel. Small helpers
// build the draw items and scenes, and a table of before-and-after pairs drives a single test. A
// marked corner pixel also tells whether the painter really left unchanged areas alone.
constexpr int kW = 480, kH = 270;  // a quarter of the view's logical size: coordinates fall between pixels
constexpr uint32_t kPoison = 0xff00ff;

// The surface comes first because the renderer draws into it, and the painter is made last from
// the renderer and the log. Teardown runs the other way, so nothing outlives what it draws on.
struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Log log;
    std::unique_ptr<Painter> painter;
    Canvas() {
        log.setEcho(false);
        painter = std::make_unique<Painter>(renderer, log, FontFiles{});
    }
    ~Canvas() {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The pitch is in bytes and a pixel takes 4, so with a pitch of 1920 the pixel (0, 269) is at
    // index 269 * 480 = 129120. The reference lets the test write pixels too; bounds are not
    // checked.
    uint32_t& at(int x, int y) {
        return static_cast<uint32_t*>(surface->pixels)[size_t(y) * size_t(surface->pitch / 4) + size_t(x)];
    }
};

DrawItem box(Vec2 centre, Vec2 size, uint32_t rgb, float alpha = 1) {
    DrawItem d;
    d.kind = DrawKind::Box;
    d.centre = centre, d.size = size;
    d.color = Color::rgb(rgb, alpha);
    return d;
}
DrawItem ellipse(Vec2 centre, Vec2 size, uint32_t rgb, float alpha = 1) {
    DrawItem d = box(centre, size, rgb, alpha);
    d.kind = DrawKind::Ellipse;
    return d;
}
// Takes the item by value, so calls nest around box() or ellipse() and change only the copy.
DrawItem turned(DrawItem d, float angle) {
    d.angle = angle;
    return d;
}
DrawItem outlined(DrawItem d, float width) {
    d.outline = width;
    return d;
}
DrawItem picture(Vec2 centre, Vec2 size, float alpha = 1) {
    DrawItem d = box(centre, size, 0xffffff, alpha);
    d.kind = DrawKind::Picture;
    d.source = "platform/kit/art/button_round.svg";
    return d;
}

DrawList scene(std::vector<DrawItem> items, uint32_t background = 0x336699) {
    DrawList l;
    l.background = Color::rgb(background);
    l.items = std::move(items);
    return l;
}

TEST(PartialPaint, EqualsAWholePaintAcrossMovesHidesFadesAndSceneChanges) {
    const Viewport vp = letterbox(kW, kH);
    // What stays in every frame: a ground, hills, a picture and a frame around it.
    const std::vector<DrawItem> ground = {
        box({960, 200}, {1920, 400}, 0x6abf4b),
        ellipse({500, 420}, {900, 160}, 0xb8e8bf),
        picture({300, 700}, {160, 160}),
        outlined(box({1500, 700}, {300, 200}, 0x1e2a4a), 9),
        box({960, 1000}, {1920, 160}, 0xfff5dc, 0.9f),
    };
    // Each call copies the ground afresh and appends the extras, so two lists built here differ
    // only in those extras.
    auto with = [&](std::vector<DrawItem> extra) {
        std::vector<DrawItem> items = ground;
        items.insert(items.end(), extra.begin(), extra.end());
        return scene(items);
    };
    struct Case {
        const char* what;
        DrawList before, after;
        bool inPart;  // the corner far from every change keeps its pixels
    };
    // Fractional positions put edges between pixels: x 343.7 is 85.925 on the canvas. The shade
    // covers 1800 * 1000 of 1920 * 1080, about 87%, and expects a full repaint even though it
    // stops short of the corner.
    const Case cases[] = {
        {"a box moves over the picture", with({box({310, 690}, {80, 50}, 0xff8800)}),
         with({box({343.7f, 701.3f}, {80, 50}, 0xff8800)}), true},
        {"a translucent ellipse moves over the hills",
         with({ellipse({600, 400}, {221.5f, 97}, 0x000000, 0.3f)}),
         with({ellipse({611.3f, 403.1f}, {221.5f, 97}, 0x000000, 0.3f)}), true},
        {"a picture fades", with({picture({1200, 300}, {120, 120})}),
         with({picture({1200, 300}, {120, 120}, 0.45f)}), true},
        {"a turned box turns on", with({turned(box({800, 650}, {200, 40}, 0xaa2244), 10)}),
         with({turned(box({800, 650}, {200, 40}, 0xaa2244), 13.5f)}), true},
        {"an outline grows", with({outlined(ellipse({1000, 500}, {180, 120}, 0x222222), 6)}),
         with({outlined(ellipse({1000, 500}, {187, 125}, 0x222222), 6)}), true},
        {"an opaque box comes over part of the picture and the hills", with({}),
         with({box({330.4f, 560.6f}, {150.3f, 170.9f}, 0x884422)}), true},
        {"one is hidden, one shown",
         with({box({1300, 500}, {100, 100}, 0x00ff00), box({1500, 300}, {60, 60}, 0x0000ff, 0)}),
         with({box({1300, 500}, {100, 100}, 0x00ff00, 0), box({1500, 300}, {60, 60}, 0x0000ff)}), true},
        {"a shade across most of the view", with({}), with({box({960, 540}, {1800, 1000}, 0x000000, 0.5f)}),
         false},
        {"another scene", with({}),
         scene({box({960, 540}, {400, 300}, 0xffffff), ellipse({960, 540}, {200, 200}, 0xff0000)}, 0x000000),
         false},
    };
    for (const Case& c : cases) {
        Canvas inPart, whole;
        inPart.painter->paint(c.before, vp);
        // The pale strip of the ground spans y 920 to 1080 over the full width, so repainting the
        // whole frame would cover this mark.
        inPart.at(0, kH - 1) = kPoison;  // no item changes the bottom left corner
        // The third argument must be the list already on this canvas, as painted above.
        inPart.painter->paint(c.after, vp, &c.before);
        whole.painter->paint(c.after, vp);
        // Without this check a painter that always repainted everything would pass the pixel
        // comparison.
        EXPECT_EQ(inPart.at(0, kH - 1) == kPoison, c.inPart) << c.what;
        // The mark has done its work; left in place it would count as a difference.
        inPart.at(0, kH - 1) = whole.at(0, kH - 1);
        int differ = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if ((inPart.at(x, y) ^ whole.at(x, y)) & 0xffffff) {
                    // The post-increment is zero only once, so this keeps the topmost, then
                    // leftmost, mismatch.
                    if (differ++ == 0) firstX = x, firstY = y;
                }
        EXPECT_EQ(differ, 0) << c.what << ": first at " << firstX << "," << firstY;
    }
}

}  // namespace
}  // namespace eng::window
