#pragma once
// Pictures are rasterised at the size they are drawn, rounded up to a bucket, so that a picture that grows by
// a pixel (or a window dragged wider) does not cost a new rasterisation every frame.

#include <bit>
#include <cstdint>

namespace eng::window {

inline constexpr int kMinRasterSize = 8;
inline constexpr int kMaxRasterSize = 4096;

// The smallest bucket at or above `pixels`: eight steps per doubling (at most 12.5 % oversize).
inline int sizeBucket(int pixels) {
    if (pixels <= kMinRasterSize) return kMinRasterSize;
    if (pixels >= kMaxRasterSize) return kMaxRasterSize;
    uint32_t p = uint32_t(pixels);
    int top = std::bit_width(p) - 1;  // 2^top <= p < 2^(top+1)
    uint32_t step = (1u << top) / 8;  // top >= 3 here
    uint32_t b = (p + step - 1) / step * step;
    return int(b);
}

}  // namespace eng::window
