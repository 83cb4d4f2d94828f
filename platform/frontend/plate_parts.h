#pragma once
// A plate drawn in nine parts: its corners at one scale, its edges stretched along their length and its
// middle both ways, so that a panel or a button of any shape is made of pictures each rasterised at exactly
// the size it is drawn at and copied, never scaled. A box of the picture's own shape is drawn as the picture
// scaled, but for rounding at the seams; a stretched one keeps its corners round.

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/math.h"
#include "platform/frontend/view_mapping.h"
#include "platform/ui/border.h"

namespace eng::window {

// A region of a picture in its own units, y down from its top edge (as the file has it).
struct PictureRegion {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PictureRegion&) const = default;
};

struct PlatePart {
    PixelRect dst;         // where it is drawn, whole output pixels
    PictureRegion region;  // what of the picture it shows
};

struct PlateParts {
    std::array<PlatePart, 9> parts;
    int count = 0;    // parts without area are left out
    float scale = 0;  // output pixels per unit of the picture at the corners
};

// The box in whole output pixels of an item `size` logical pixels about `centre`: the seams of its parts
// then fall on whole pixels, so that they neither overlap nor leave a gap.
inline PixelRect plateBox(const Viewport& vp, Vec2 centre, Vec2 size) {
    const Vec2 c = toPixels(vp, centre);
    const float w = std::fabs(size.x) * vp.scale, h = std::fabs(size.y) * vp.scale;
    const int x0 = int(std::lround(c.x - w / 2)), y0 = int(std::lround(c.y - h / 2));
    return {x0, y0, int(std::lround(c.x + w / 2)) - x0, int(std::lround(c.y + h / 2)) - y0};
}

// Whether a picture of this size can be cut at this border: each part is at least a little of the picture.
inline bool plateCuts(Vec2 picture, const ui::Border& b) {
    return b.any() && b.left >= 0 && b.right >= 0 && b.top >= 0 && b.bottom >= 0 &&
           b.left + b.right < picture.x && b.top + b.bottom < picture.y;
}

// The parts of the picture (`picture` its own size) with border `b` that draw it into `box`.
inline PlateParts plateParts(const PixelRect& box, Vec2 picture, const ui::Border& b) {
    PlateParts out;
    if (box.empty() || !plateCuts(picture, b)) return out;
    // The height sets the corners' scale, as far as the width leaves room for them: a wide plate keeps the
    // picture's top and bottom and stretches between its ends; a narrow one keeps its round ends.
    const float s = std::min(float(box.h) / picture.y, float(box.w) / (b.left + b.right));
    out.scale = s;
    // Each pair of corners takes its share, never more than the box: rounding may not make them overlap.
    auto sides = [s](float a, float z, int across, int& first, int& last) {
        first = int(std::lround(a * s));
        last = int(std::lround(z * s));
        if (first + last > across) last = std::max(0, across - first);
    };
    int left, right, top, bottom;
    sides(b.left, b.right, box.w, left, right);
    sides(b.top, b.bottom, box.h, top, bottom);
    const int xs[4] = {box.x, box.x + left, box.x + box.w - right, box.x + box.w};
    const int ys[4] = {box.y, box.y + top, box.y + box.h - bottom, box.y + box.h};
    const float us[4] = {0, b.left, picture.x - b.right, picture.x};
    const float vs[4] = {0, b.top, picture.y - b.bottom, picture.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const PixelRect dst{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            const PictureRegion region{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            if (dst.empty() || region.w <= 0 || region.h <= 0) continue;
            out.parts[size_t(out.count++)] = {dst, region};
        }
    return out;
}

}  // namespace eng::window
