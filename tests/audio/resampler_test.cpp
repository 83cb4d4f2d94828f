// Sound brought from one rate to another: a tone keeps its pitch and loudness, the length scales by the
// rates' ratio, and feeding it in pieces gives what feeding it whole does.

#include "platform/audio/resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace eng::test {
namespace {

std::vector<int16_t> tone(int rate, double hz, double seconds, double amplitude = 12000) {
    std::vector<int16_t> s;
    const int n = int(rate * seconds);
    for (int i = 0; i < n; ++i) {
        const auto v = int16_t(std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate)));
        s.push_back(v);
        s.push_back(int16_t(-v));  // right is the left turned over, so swapped channels show
    }
    return s;
}

// The tone's strength at `hz` (a single-bin Fourier sum over the middle of the sound), in sample units.
double strength(const std::vector<int16_t>& s, int rate, double hz, int channel) {
    const size_t frames = s.size() / 2, from = frames / 4, to = frames * 3 / 4;
    double re = 0, im = 0;
    for (size_t i = from; i < to; ++i) {
        const double a = 2 * std::numbers::pi * hz * double(i) / rate;
        re += s[i * 2 + size_t(channel)] * std::cos(a);
        im += s[i * 2 + size_t(channel)] * std::sin(a);
    }
    return 2 * std::hypot(re, im) / double(to - from);
}

TEST(Resampler, KeepsPitchLoudnessAndLength) {
    struct Case {
        int in, out;
        double hz;
    } cases[] = {{48000, 44100, 1000}, {48000, 44100, 15000}, {22050, 44100, 440}, {22050, 44100, 7000}};
    for (const Case& c : cases) {
        const auto input = tone(c.in, c.hz, 0.5);
        Resampler r(c.in, c.out);
        std::vector<int16_t> out;
        r.push(input.data(), input.size() / 2, out);
        r.finish(out);
        const double expected = double(input.size() / 2) * c.out / c.in;
        EXPECT_NEAR(double(out.size() / 2), expected, 2) << c.in << " to " << c.out << " at " << c.hz;
        EXPECT_NEAR(strength(out, c.out, c.hz, 0), 12000, 12000 * 0.03) << c.hz;
        EXPECT_NEAR(strength(out, c.out, c.hz, 1), 12000, 12000 * 0.03) << c.hz;
        // Nothing folded over to a wrong pitch.
        EXPECT_LT(strength(out, c.out, c.in - c.hz, 0), 120) << c.hz;
    }
}

TEST(Resampler, PiecesGiveTheSameAsTheWhole) {
    const auto input = tone(48000, 700, 0.2);
    Resampler whole(48000, 44100), pieces(48000, 44100);
    std::vector<int16_t> a, b;
    whole.push(input.data(), input.size() / 2, a);
    whole.finish(a);
    for (size_t at = 0, step = 1; at < input.size() / 2; at += step, step = step * 3 % 997 + 1)
        pieces.push(input.data() + at * 2, std::min(step, input.size() / 2 - at), b);
    pieces.finish(b);
    EXPECT_EQ(a, b);
    // Starting again forgets what went before.
    pieces.push(input.data(), input.size() / 2, b = {});
    pieces.finish(b);
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace eng::test
