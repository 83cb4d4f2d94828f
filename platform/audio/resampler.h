#pragma once
// Sound at one sample rate brought to another, stereo: a windowed-sinc filter with one set of weights for
// each position an output sample can fall at between two input samples (the rates' ratio reduced, so 48 kHz
// to 44.1 kHz has 147 of them). Fed in pieces, it gives what the pieces so far determine.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Resampler {
public:
    Resampler(int inRate, int outRate);

    // Appends to `out` (interleaved left, right) what `frames` more input frames make.
    void push(const int16_t* stereo, size_t frames, std::vector<int16_t>& out);
    // The input has ended: gives the last samples, which wait for input after them until then.
    void finish(std::vector<int16_t>& out);
    // Forgets the input so far, for a sound that starts again.
    void reset();

private:
    static constexpr int kHalf = 16;  // input samples on each side of an output sample

    void emit(std::vector<int16_t>& out);

    int up_ = 1, down_ = 1;
    std::vector<float> weights_;  // up_ rows of 2 * kHalf
    std::vector<float> history_;  // input frames not yet passed, interleaved
    uint64_t position_ = 0;       // the next output's place in history_, in input frames times up_
};

}  // namespace eng
