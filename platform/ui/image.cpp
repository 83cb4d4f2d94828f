#include "platform/ui/image.h"

namespace eng::ui {

bool Image::hitsShape(Vec2 point, Vec2 screenMin, Vec2 screenSize) const {
    const size_t corners = hitShape.size() / 2;
    if (corners < 3) return true;
    if (screenSize.x <= 0 || screenSize.y <= 0) return false;
    const Vec2 p{(point.x - screenMin.x) / screenSize.x, (point.y - screenMin.y) / screenSize.y};
    // Even-odd crossings of a ray to the right; a point on an edge may fall either way, as it does between
    // two rectangles that share an edge.
    bool inside = false;
    for (size_t i = 0, j = corners - 1; i < corners; j = i++) {
        const Vec2 a{hitShape[2 * i], hitShape[2 * i + 1]};
        const Vec2 b{hitShape[2 * j], hitShape[2 * j + 1]};
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

}  // namespace eng::ui
