#pragma once
// One decoded picture of a video, kept as the decoder gives it: 8-bit luma and two chroma planes, 1.5 bytes a
// pixel for 4:2:0 against RGB's 4. It becomes RGB only where it is shown (the window writes it straight into
// its texture), so the pictures decoded ahead, and those that go by unseen, cost a third of the memory and no
// conversion.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/video/yuv_to_rgb.h"

namespace eng {

struct VideoFrame {
    int width = 0, height = 0;
    double time = 0;      // seconds from the start of play (whole loops included)
    uint64_t source = 0;  // the stream that made it, so a texture can be kept per stream
    uint64_t number = 0;  // counts the stream's pictures from 1
    // The luma plane's rows, then each chroma plane's, every plane packed to its own width.
    std::vector<uint8_t> planes;
    int chromaShiftX = 1, chromaShiftY = 1;  // 1: chroma halved that way
    bool fullRange = false, bt709 = false;

    int chromaWidth() const { return (width + (1 << chromaShiftX) - 1) >> chromaShiftX; }
    int chromaHeight() const { return (height + (1 << chromaShiftY) - 1) >> chromaShiftY; }
    // The planes' bytes for this size, which `planes` holds once the picture is made.
    size_t planeBytes() const {
        return size_t(width) * size_t(height) + 2 * size_t(chromaWidth()) * size_t(chromaHeight());
    }
    YuvPlanes yuv() const;
    // The picture as 0xAARRGGBB, opaque, rows top to bottom, `pitch` pixels apart.
    void toRgb(uint32_t* out, int pitch) const;
    // One pixel as 0xAARRGGBB (the whole picture is converted: for tests and tools, not for drawing).
    uint32_t at(int x, int y) const;
};

}  // namespace eng
