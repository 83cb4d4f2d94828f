#pragma once
// One decoded picture of a video, in the form the window copies straight into a texture.

#include <cstdint>
#include <vector>

namespace eng {

struct VideoFrame {
    int width = 0, height = 0;
    double time = 0;               // seconds from the start of play (whole loops included)
    uint64_t source = 0;           // the stream that made it, so a texture can be kept per stream
    uint64_t number = 0;           // counts the stream's pictures from 1
    std::vector<uint32_t> pixels;  // 0xAARRGGBB as native integers, rows top to bottom

    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

}  // namespace eng
