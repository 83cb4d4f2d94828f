#pragma once
// An axis-aligned rectangle: a UI element's place on screen or on its canvas.

#include "platform/core/math.h"

namespace eng::ui {

struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    // Edges count as inside, so a tap on the shared edge of two buttons reaches the upper one.
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Inside and not empty: a rectangle without width or height (scaled to nothing, the way panels and
    // buttons are hidden) takes no hits, not even at its centre.
    bool hits(Vec2 p) const { return max.x > min.x && max.y > min.y && contains(p); }
    Bounds shifted(Vec2 d) const { return {min + d, max + d}; }
    bool operator==(const Bounds&) const = default;
};

}  // namespace eng::ui
