#pragma once
// The logical view (1920x1080, origin bottom left) letterboxed into the renderer's output pixels (origin top
// left). Everything drawn is laid out in logical pixels; only this mapping knows about the real window.

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace eng::window {

inline constexpr float kViewWidth = 1920;
inline constexpr float kViewHeight = 1080;

struct Viewport {
    // The view's rectangle in output pixels; bars fill the rest.
    int x = 0, y = 0, w = 0, h = 0;
    float scale = 0;  // output pixels per logical pixel
    bool operator==(const Viewport&) const = default;
};

inline Viewport letterbox(int outW, int outH) {
    Viewport v;
    if (outW <= 0 || outH <= 0) return v;
    v.scale = std::min(outW / kViewWidth, outH / kViewHeight);
    // Whole pixels, so the bars never bleed a half-covered column into the picture.
    v.w = std::max(1, int(std::lround(kViewWidth * v.scale)));
    v.h = std::max(1, int(std::lround(kViewHeight * v.scale)));
    v.x = (outW - v.w) / 2;
    v.y = (outH - v.h) / 2;
    return v;
}

// Logical view position to output pixels.
inline Vec2 toPixels(const Viewport& v, Vec2 logical) {
    return {v.x + logical.x * v.scale, v.y + (kViewHeight - logical.y) * v.scale};
}

// Output pixels to logical view position. Points in the bars fall outside 0..1920 / 0..1080, as they should:
// a press there hits nothing.
inline Vec2 toLogical(const Viewport& v, Vec2 pixel) {
    if (v.scale <= 0) return {};
    return {(pixel.x - v.x) / v.scale, kViewHeight - (pixel.y - v.y) / v.scale};
}

// A rectangle of output pixels (origin top left).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// The output pixels something drawn may touch: the view, never the bars, so that what lies beyond the view
// (a creature waiting to come in, ground below the picture) stays out of sight in any window shape. With a
// clip (bottom-left corner and size, logical pixels) the part of it inside the view; empty when none is.
inline PixelRect drawableRect(const Viewport& v, const float* clip = nullptr) {
    PixelRect r{v.x, v.y, v.w, v.h};
    if (!clip) return r;
    const Vec2 tl = toPixels(v, {clip[0], clip[1] + clip[3]});
    const Vec2 br = toPixels(v, {clip[0] + clip[2], clip[1]});
    const int left = std::max(r.x, int(std::floor(tl.x))), top = std::max(r.y, int(std::floor(tl.y)));
    const int right = std::min(r.x + r.w, int(std::ceil(br.x))),
              bottom = std::min(r.y + r.h, int(std::ceil(br.y)));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace eng::window
