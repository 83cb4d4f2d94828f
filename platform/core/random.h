#pragma once
// Game draws come from one seedable generator that tests can rig: queued values are returned by the next
// draws, and a queued value outside the draw's range is an error naming both.

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

namespace eng {

class RigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) { this->seed(seed); }
    void seed(uint64_t s);
    // Uniform integer in [lo, hi); lo when the range is empty.
    int range(int lo, int hi);
    // Uniform float in [lo, hi].
    float range(float lo, float hi);
    // Uniform float in [0, 1].
    float value() { return range(0.0f, 1.0f); }
    void rig(const std::vector<double>& values);
    size_t rigged() const { return rig_.size(); }

private:
    uint64_t next();
    uint64_t s_[4] = {};
    std::deque<double> rig_;
};

}  // namespace eng
