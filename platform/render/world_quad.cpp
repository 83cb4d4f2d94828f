/*
 * Turns a textured rectangle into screen triangles in three passes over one grid. The first
 * projects each corner and marks whether it lies within the clip range, the second emits two
 * triangles for each cell whose four corners are all seen, and the third measures the tiles on
 * screen. The grid is kept per thread and reused between calls.
 */
#include "platform/render/world_quad.h"

#include <algorithm>
#include <cmath>

#include "platform/core/node.h"
#include "platform/render/camera.h"

namespace eng {

namespace {

// Rounds to the nearest whole number, at least 1: 2.6 gives 3, while 0 or -4 gives 1, so the
// divisions by cols and rows never meet zero.
int whole(float v) { return std::max(1, int(std::lround(v))); }

}  // namespace

void projectQuad(const Camera& camera, const Node& node, const WorldQuad& quad, QuadMesh& out) {
    out.triangles.clear();
    out.tileSize = {};
    const int tx = whole(quad.tiles.x), ty = whole(quad.tiles.y);
    const int cuts = std::clamp(quad.subdivisions, 1, 64);
    // With tiles 2 x 1 and 8 cuts this is 16 x 8 cells: 153 corners and at most 768 vertices.
    const int cols = tx * cuts, rows = ty * cuts;

    // Every grid corner once: (cols + 1) x (rows + 1) of them.
    struct Corner {
        Vec2 screen;
        bool seen;
    };
    static thread_local std::vector<Corner> grid;
    grid.resize(size_t(cols + 1) * size_t(rows + 1));
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            const Vec3 local{(float(i) / float(cols) - 0.5f) * quad.size.x,
                             (float(j) / float(rows) - 0.5f) * quad.size.y, 0};
            const Vec3 s = camera.worldToScreen(node.transformPoint(local));
            const bool seen = camera.orthographic ? s.z >= 0 && s.z <= camera.farClip
                                                  : s.z >= camera.nearClip && s.z <= camera.farClip;
            grid[size_t(j) * size_t(cols + 1) + size_t(i)] = {s.xy(), seen};
        }

    auto at = [&](int i, int j) -> const Corner& { return grid[size_t(j) * size_t(cols + 1) + size_t(i)]; };
    out.triangles.reserve(size_t(cols) * size_t(rows) * 6);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const Corner &a = at(i, j), &b = at(i + 1, j), &c = at(i + 1, j + 1), &d = at(i, j + 1);
            if (!a.seen || !b.seen || !c.seen || !d.seen) continue;
            // Where the cell lies in its tile.
            const float u0 = float(i % cuts) / float(cuts), u1 = float(i % cuts + 1) / float(cuts);
            // The + 1 comes after the remainder so that a tile's last cell ends at 1: with 8 cuts,
            // j = 7 spans 0.875 to 1, where (j + 1) % cuts would give 0.
            const float v0 = float(j % cuts) / float(cuts), v1 = float(j % cuts + 1) / float(cuts);
            const QuadVertex va{a.screen, {u0, v0}}, vb{b.screen, {u1, v0}}, vc{c.screen, {u1, v1}},
                vd{d.screen, {u0, v1}};
            out.triangles.insert(out.triangles.end(), {va, vb, vc, va, vc, vd});
        }

    // The size a tile is drawn at, for rasterising its picture sharp enough.
    for (int tj = 0; tj < ty; ++tj)
        for (int ti = 0; ti < tx; ++ti) {
            Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
            bool any = false;
            // Both ends are included, as neighbouring tiles share their edge corners.
            for (int j = tj * cuts; j <= (tj + 1) * cuts; ++j)
                for (int i = ti * cuts; i <= (ti + 1) * cuts; ++i) {
                    const Corner& k = at(i, j);
                    if (!k.seen) continue;
                    any = true;
                    lo = {std::min(lo.x, k.screen.x), std::min(lo.y, k.screen.y)};
                    hi = {std::max(hi.x, k.screen.x), std::max(hi.y, k.screen.y)};
                }
            // Width and height are maximised separately, so they may come from different tiles.
            if (any)
                out.tileSize = {std::max(out.tileSize.x, hi.x - lo.x), std::max(out.tileSize.y, hi.y - lo.y)};
        }
}

}  // namespace eng
