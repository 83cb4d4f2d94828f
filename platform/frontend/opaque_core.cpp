#include "platform/frontend/opaque_core.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace eng::window {

CoreRect opaqueCore(const uint32_t* pixels, int width, int height, int pitch) {
    if (!pixels || width <= 0 || height <= 0) return {};
    auto opaque = [&](int x, int y) { return (pixels[size_t(y) * size_t(pitch) + size_t(x)] >> 24) == 0xff; };
    const int midY = height / 2;
    // For each column, the opaque run through the middle row: [top, bottom).
    std::vector<int> top(size_t(width), 0), bottom(size_t(width), 0);
    for (int x = 0; x < width; ++x) {
        if (!opaque(x, midY)) {
            top[x] = bottom[x] = midY;
            continue;
        }
        int t = midY, b = midY + 1;
        while (t > 0 && opaque(x, t - 1)) --t;
        while (b < height && opaque(x, b)) ++b;
        top[x] = t, bottom[x] = b;
    }
    // Grown from the middle column a column at a time, on the side that keeps more height; the best area
    // seen.
    int l = width / 2, r = l + 1;
    if (bottom[l] <= top[l]) return {};
    int t = top[l], b = bottom[l];
    CoreRect best{l, t, 1, b - t};
    while (l > 0 || r < width) {
        const int lt = l > 0 ? std::max(t, top[l - 1]) : 0, lb = l > 0 ? std::min(b, bottom[l - 1]) : 0;
        const int rt = r < width ? std::max(t, top[r]) : 0, rb = r < width ? std::min(b, bottom[r]) : 0;
        const int lh = l > 0 ? lb - lt : -1, rh = r < width ? rb - rt : -1;
        if (lh <= 0 && rh <= 0) break;
        if (lh >= rh)
            --l, t = lt, b = lb;
        else
            ++r, t = rt, b = rb;
        if ((r - l) * (b - t) > best.w * best.h) best = {l, t, r - l, b - t};
    }
    return best;
}

}  // namespace eng::window
