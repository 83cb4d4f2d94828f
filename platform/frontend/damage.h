#pragma once
// Which parts of the screen a new draw list changes, so that a renderer that keeps its pixels between frames
// draws only those again. The comparison is item by item: a pixel that no differing item covers, in the
// list on screen or in the new one, is covered by the same items in the same order in both, so it stays.

#include <cstdint>
#include <vector>

#include "platform/frontend/draw_list.h"
#include "platform/frontend/view_mapping.h"

namespace eng::window {

// PixelRect (view_mapping.h): output pixels, y down; x, y inclusive, x + w, y + h exclusive.
inline long long pixelArea(const PixelRect& r) { return r.empty() ? 0 : (long long)r.w * r.h; }
PixelRect intersect(const PixelRect& a, const PixelRect& b);
PixelRect unite(const PixelRect& a, const PixelRect& b);  // the smallest rectangle holding both
bool overlaps(const PixelRect& a, const PixelRect& b);
bool contains(const PixelRect& outer, const PixelRect& inner);
// `area` without the pixels of `cut`, as at most four rectangles added to `out`.
void subtract(const PixelRect& area, const PixelRect& cut, std::vector<PixelRect>& out);

// What an item puts on screen, as the painter resolved it for one frame.
struct ItemExtent {
    PixelRect bounds;       // every pixel it may touch (empty when it draws nothing)
    bool partialOk = true;  // drawn within a clip it gives exactly its unclipped pixels there
    uint64_t look = 0;  // anything besides the item that decides its pixels (the raster it was drawn from)
    bool operator==(const ItemExtent&) const = default;
};

// Whether triangles (three corners each, in output pixels) give exactly their unclipped pixels when drawn
// within a clip. A triangle is rasterised from its own corners wherever the clip cuts it, but two neighbours
// that together make an upright rectangle may be copied as one scaled picture instead, and a clipped scaled
// copy rounds its source anew: such a pair (corners within half a pixel) makes the answer no.
bool trianglesDrawSameInPart(const std::vector<Vec2>& corners);

// The rectangles of `now` to draw again over a screen showing `before` (each list with the extents its
// items had when painted). Rectangles are merged where they overlap and grown to hold, whole, every item
// that cannot be drawn in part; at most `maxRects` come back (more are merged into one).
std::vector<PixelRect> damagedRects(const std::vector<DrawItem>& before,
                                    const std::vector<ItemExtent>& beforeExt,
                                    const std::vector<DrawItem>& now, const std::vector<ItemExtent>& nowExt,
                                    size_t maxRects = 8);

}  // namespace eng::window
