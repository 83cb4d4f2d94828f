#include "platform/frontend/damage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng::window {

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool overlaps(const PixelRect& a, const PixelRect& b) { return !intersect(a, b).empty(); }

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.empty() ||
           (inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
            inner.y + inner.h <= outer.y + outer.h);
}

namespace {

bool near(float a, float b) { return std::fabs(a - b) < 0.5f; }

// Whether four values (within half a pixel) take exactly two different ones.
bool twoDifferent(const std::array<float, 4>& values) {
    std::array<float, 3> seen{};
    size_t n = 0;
    for (float value : values) {
        if (std::any_of(seen.begin(), seen.begin() + n, [&](float v) { return near(v, value); })) continue;
        if (n == seen.size()) return false;
        seen[n++] = value;
    }
    return n == 2;
}

// Two triangles that together fill an upright rectangle: four different corners on two columns and two
// rows, which can only be the rectangle's four corners.
bool makeUprightRectangle(const Vec2* a, const Vec2* b) {
    std::array<Vec2, 4> corners{};
    size_t n = 0;
    for (const Vec2* p : {a, a + 1, a + 2, b, b + 1, b + 2}) {
        const bool seen = std::any_of(corners.begin(), corners.begin() + n,
                                      [&](Vec2 c) { return near(c.x, p->x) && near(c.y, p->y); });
        if (seen) continue;
        if (n == corners.size()) return false;
        corners[n++] = *p;
    }
    if (n != 4) return false;
    return twoDifferent({corners[0].x, corners[1].x, corners[2].x, corners[3].x}) &&
           twoDifferent({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}

}  // namespace

bool trianglesDrawSameInPart(const std::vector<Vec2>& corners) {
    const size_t triangles = corners.size() / 3;
    for (size_t t = 0; t + 1 < triangles; ++t)
        if (makeUprightRectangle(&corners[t * 3], &corners[t * 3 + 3])) return false;
    return true;
}

void subtract(const PixelRect& area, const PixelRect& cut, std::vector<PixelRect>& out) {
    const PixelRect mid = intersect(area, cut);
    if (mid.empty()) {
        if (!area.empty()) out.push_back(area);
        return;
    }
    // Above and below the cut across the whole width, beside it within its height.
    const PixelRect parts[] = {
        {area.x, area.y, area.w, mid.y - area.y},
        {area.x, mid.y + mid.h, area.w, area.y + area.h - (mid.y + mid.h)},
        {area.x, mid.y, mid.x - area.x, mid.h},
        {mid.x + mid.w, mid.y, area.x + area.w - (mid.x + mid.w), mid.h},
    };
    for (const PixelRect& p : parts)
        if (!p.empty()) out.push_back(p);
}

namespace {

void add(std::vector<PixelRect>& rects, const PixelRect& r) {
    if (!r.empty()) rects.push_back(r);
}

// Overlapping rectangles become one, until none overlap. Each is added to a set that has none overlapping:
// it takes in every one it meets, and meets again those it passed once it has grown. A frame with a hundred
// small things moving stays in the hundreds of comparisons, where starting over after every merge took
// millions.
void mergeOverlapping(std::vector<PixelRect>& rects) {
    static thread_local std::vector<PixelRect> apart;
    apart.clear();
    for (PixelRect r : rects) {
        for (size_t i = 0; i < apart.size();) {
            if (!overlaps(apart[i], r)) {
                ++i;
                continue;
            }
            r = unite(r, apart[i]);
            apart[i] = apart.back();
            apart.pop_back();
            i = 0;
        }
        apart.push_back(r);
    }
    rects.assign(apart.begin(), apart.end());
}

}  // namespace

std::vector<PixelRect> damagedRects(const std::vector<DrawItem>& before,
                                    const std::vector<ItemExtent>& beforeExt,
                                    const std::vector<DrawItem>& now, const std::vector<ItemExtent>& nowExt,
                                    size_t maxRects) {
    std::vector<PixelRect> rects;
    const size_t n0 = before.size(), n1 = now.size();
    auto same = [&](size_t i, size_t j) { return before[i] == now[j] && beforeExt[i] == nowExt[j]; };
    // Equal items at the start and at the end keep their places; in between, lists of one length are
    // compared place by place, others are taken as changed throughout.
    size_t head = 0;
    while (head < n0 && head < n1 && same(head, head)) ++head;
    size_t tail = 0;
    while (tail < n0 - head && tail < n1 - head && same(n0 - 1 - tail, n1 - 1 - tail)) ++tail;
    if (n0 == n1) {
        for (size_t i = head; i < n0 - tail; ++i)
            if (!same(i, i)) add(rects, beforeExt[i].bounds), add(rects, nowExt[i].bounds);
    } else {
        for (size_t i = head; i < n0 - tail; ++i) add(rects, beforeExt[i].bounds);
        for (size_t j = head; j < n1 - tail; ++j) add(rects, nowExt[j].bounds);
    }

    // An item that cannot be drawn in part is drawn whole wherever it is drawn at all.
    for (bool grown = true; grown;) {
        mergeOverlapping(rects);
        if (rects.size() > maxRects) {
            PixelRect all;
            for (const PixelRect& r : rects) all = unite(all, r);
            rects = {all};
        }
        grown = false;
        for (const ItemExtent& e : nowExt) {
            if (e.partialOk || e.bounds.empty()) continue;
            for (PixelRect& r : rects)
                if (overlaps(r, e.bounds) && !contains(r, e.bounds)) {
                    r = unite(r, e.bounds);
                    grown = true;
                }
        }
    }
    return rects;
}

}  // namespace eng::window
