/*
 * Converts stereo sound between sample rates by weighing a window of input frames for each output
 * frame. The constructor builds the weight rows; push() and finish() append to the history, and
 * emit() produces output while a whole window is there. The position is a whole number counted in
 * fractions of an input frame, so no rounding error builds up across pieces.
 */
#include "platform/audio/resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace eng {

Resampler::Resampler(int inRate, int outRate) {
    // For 48000 to 44100 the divisor is 300, giving up_ 147 and down_ 160: each output lies
    // 160/147 input frames after the last.
    const int g = std::gcd(inRate, outRate);
    up_ = outRate / g;
    down_ = inRate / g;
    // Pass what both rates can carry, with a little room for the filter's slope.
    const double cutoff = 0.5 * std::min(1.0, double(outRate) / double(inRate)) * 0.92;
    weights_.resize(size_t(up_) * 2 * kHalf);
    for (int phase = 0; phase < up_; ++phase) {
        float* row = &weights_[size_t(phase) * 2 * kHalf];
        const double frac = double(phase) / up_;
        double sum = 0;
        for (int k = 0; k < 2 * kHalf; ++k) {
            const double t = double(k - kHalf + 1) - frac;  // input sample's distance from the output's place
            const double x = 2 * cutoff * t;
            // At the centre x is 0 and the quotient would be 0/0, so its limit, 1, is used.
            const double sinc =
                std::abs(x) < 1e-9 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double w = (t + kHalf) / (2 * kHalf);  // 0..1 across the window
            const double blackman =
                0.42 - 0.5 * std::cos(2 * std::numbers::pi * w) + 0.08 * std::cos(4 * std::numbers::pi * w);
            row[k] = float(sinc * blackman);
            sum += row[k];
        }
        for (int k = 0; k < 2 * kHalf; ++k) row[k] = float(row[k] / sum);  // a steady level stays steady
    }
    reset();
}

void Resampler::reset() {
    // Silence before the start, so the first output sample sits on the first input sample.
    history_.assign(size_t(kHalf - 1) * 2, 0.0f);
    position_ = 0;
}

void Resampler::push(const int16_t* stereo, size_t frames, std::vector<int16_t>& out) {
    history_.insert(history_.end(), stereo, stereo + frames * 2);
    emit(out);
}

void Resampler::finish(std::vector<int16_t>& out) {
    // Sixteen silent frames complete the windows of the outputs that fall up to the last input
    // frame.
    history_.insert(history_.end(), size_t(kHalf) * 2, 0.0f);
    emit(out);
    reset();
}

void Resampler::emit(std::vector<int16_t>& out) {
    const size_t have = history_.size() / 2;
    while (true) {
        const size_t base = size_t(position_ / uint64_t(up_));
        if (base + 2 * kHalf > have) break;
        const float* row = &weights_[size_t(position_ % uint64_t(up_)) * 2 * kHalf];
        const float* in = &history_[base * 2];
        float l = 0, r = 0;
        for (int k = 0; k < 2 * kHalf; ++k) {
            l += row[k] * in[k * 2];
            r += row[k] * in[k * 2 + 1];
        }
        // The filter can overshoot at loud edges; without the clamp the narrowing would wrap.
        out.push_back(int16_t(std::clamp(std::lround(l), -32768L, 32767L)));
        out.push_back(int16_t(std::clamp(std::lround(r), -32768L, 32767L)));
        position_ += uint64_t(down_);
    }
    // Drops whole frames the next window no longer needs and keeps the fraction: position 160 with
    // up_ 147 drops one frame and leaves 13.
    const size_t used = size_t(position_ / uint64_t(up_));
    history_.erase(history_.begin(), history_.begin() + std::ptrdiff_t(used * 2));
    position_ -= uint64_t(used) * uint64_t(up_);
}

}  // namespace eng
