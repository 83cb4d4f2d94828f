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

}  // namespace eng::window
