#pragma once
// A decoded picture's planes (8-bit luma and two chroma planes, the chroma possibly halved each way) as
// 0xAARRGGBB pixels, opaque.

#include <cstdint>

namespace eng {

struct YuvPlanes {
    const uint8_t* y = nullptr;
    const uint8_t* u = nullptr;
    const uint8_t* v = nullptr;
    int yStride = 0, uStride = 0, vStride = 0;
    int width = 0, height = 0;
    int chromaShiftX = 1, chromaShiftY = 1;  // 1: halved that way (4:2:0 halves both)
    bool fullRange = false;                  // luma 0..255 rather than 16..235
    bool bt709 = false;                      // else BT.601's colours
};

// `pitch` is the pixels from the start of one row of `out` to the next (at least the width).
void yuvToRgb(const YuvPlanes& in, uint32_t* out, int pitch);

}  // namespace eng
