/*
 * Finds the three planes inside a picture's single buffer and hands them to the RGB conversion.
 */
#include "platform/video/video_frame.h"

namespace eng {

YuvPlanes VideoFrame::yuv() const {
    YuvPlanes p;
    const size_t luma = size_t(width) * size_t(height);
    const size_t chroma = size_t(chromaWidth()) * size_t(chromaHeight());
    p.y = planes.data();
    // For 640x360 in 4:2:0, u starts at byte 230400 and v at 288000. The pointers borrow `planes`
    // and last only while its buffer does.
    p.u = p.y + luma;
    p.v = p.u + chroma;
    p.yStride = width;
    p.uStride = p.vStride = chromaWidth();
    p.width = width;
    p.height = height;
    p.chromaShiftX = chromaShiftX;
    p.chromaShiftY = chromaShiftY;
    p.fullRange = fullRange;
    p.bt709 = bt709;
    return p;
}

void VideoFrame::toRgb(uint32_t* out, int pitch) const {
    // An incomplete picture leaves `out` untouched.
    if (width <= 0 || height <= 0 || planes.size() < planeBytes()) return;
    yuvToRgb(yuv(), out, pitch);
}

uint32_t VideoFrame::at(int x, int y) const {
    std::vector<uint32_t> rgb(size_t(width) * size_t(height));
    toRgb(rgb.data(), width);
    return rgb[size_t(y) * size_t(width) + size_t(x)];
}

}  // namespace eng
