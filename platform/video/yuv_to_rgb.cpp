#include "platform/video/yuv_to_rgb.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

// Luma's scale, then what each chroma difference adds to red, green and blue, in 1/65536 steps.
struct Coefficients {
    int y, rv, gu, gv, bu;
};

Coefficients coefficients(bool fullRange, bool bt709) {
    const double ys = fullRange ? 1.0 : 255.0 / 219.0;
    const double cs = fullRange ? 1.0 : 255.0 / 224.0;
    const double kr = bt709 ? 0.2126 : 0.299, kb = bt709 ? 0.0722 : 0.114, kg = 1 - kr - kb;
    auto fix = [](double v) { return int(v * 65536 + (v < 0 ? -0.5 : 0.5)); };
    return {fix(ys), fix(cs * 2 * (1 - kr)), fix(-cs * 2 * (1 - kb) * kb / kg),
            fix(-cs * 2 * (1 - kr) * kr / kg), fix(cs * 2 * (1 - kb))};
}

inline uint32_t channel(int v) { return uint32_t(std::clamp(v >> 16, 0, 255)); }

}  // namespace

// On x86 the loop is also built for AVX2, taken where the processor has it: eight pixels at a time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void yuvToRgb(const YuvPlanes& in, uint32_t* out, int pitch) {
    const Coefficients k = coefficients(in.fullRange, in.bt709);
    const int yOffset = in.fullRange ? 0 : 16;
    const auto w = size_t(in.width);
    // A chroma row's contributions, spread to every pixel once and used by every luma row it covers. The
    // per-pixel loop is then plain arithmetic the compiler turns into vector instructions.
    std::vector<int> red(w), green(w), blue(w);
    int chromaRow = -1;
    for (int row = 0; row < in.height; ++row) {
        if (const int c = row >> in.chromaShiftY; c != chromaRow) {
            chromaRow = c;
            const uint8_t* u = in.u + size_t(c) * size_t(in.uStride);
            const uint8_t* v = in.v + size_t(c) * size_t(in.vStride);
            const size_t step = size_t(1) << in.chromaShiftX;
            for (size_t x = 0, i = 0; x < w; x += step, ++i) {
                const int cu = int(u[i]) - 128, cv = int(v[i]) - 128;
                // The rounding goes in here, once.
                const int r = k.rv * cv + 32768, g = k.gu * cu + k.gv * cv + 32768, b = k.bu * cu + 32768;
                for (size_t j = x; j < std::min(x + step, w); ++j) {
                    red[j] = r;
                    green[j] = g;
                    blue[j] = b;
                }
            }
        }
        const uint8_t* y = in.y + size_t(row) * size_t(in.yStride);
        uint32_t* o = out + size_t(row) * size_t(pitch);
        for (size_t x = 0; x < w; ++x) {
            const int l = (int(y[x]) - yOffset) * k.y;
            o[x] = 0xff000000u | (channel(l + red[x]) << 16) | (channel(l + green[x]) << 8) |
                   channel(l + blue[x]);
        }
    }
}

}  // namespace eng
