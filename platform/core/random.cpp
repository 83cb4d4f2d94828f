/*
 * Draws numbers from a seeded four-word state unless rigged values are queued. A rigged draw takes
 * the front value and leaves the generator where it was, so later draws continue the same
 * sequence.
 */
#include "platform/core/random.h"

#include <cmath>
#include <string>

#include "platform/services/exact_decimal.h"

namespace eng {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::seed(uint64_t s) {
    // Each call advances s, and the mixing is one-to-one, so the four words differ and cannot all
    // be zero, a state the generator would never leave.
    for (auto& w : s_) w = splitmix(s);
    rig_.clear();
}

// xoshiro256**: the same sequence on every platform, unlike the standard distributions.
uint64_t Random::next() {
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int lo, int hi) {
    if (!rig_.empty()) {
        double v = rig_.front();
        rig_.pop_front();
        // A rigged value for an empty range throws, while an unrigged draw returns lo.
        if (v != std::floor(v) || v < lo || v >= hi || hi <= lo) {
            throw RigError("rigged value " + exactDecimal(v) + " is outside the draw's range [" +
                           std::to_string(lo) + ", " + std::to_string(hi) + ")");
        }
        return int(v);
    }
    if (hi <= lo) return lo;
    // Widened because hi - lo can overflow int. For [-2, 3) the span is 5, and a remainder of 4
    // gives 2.
    uint64_t span = uint64_t(int64_t(hi) - int64_t(lo));
    return int(int64_t(lo) + int64_t(next() % span));
}

float Random::range(float lo, float hi) {
    if (!rig_.empty()) {
        double v = rig_.front();
        rig_.pop_front();
        if (v < lo || v > hi) {
            throw RigError("rigged value " + exactDecimal(v) + " is outside the draw's range [" +
                           exactDecimal(lo) + ", " + exactDecimal(hi) + "]");
        }
        return float(v);
    }
    // Divides 53 random bits by their largest value, so hi itself can come up.
    double u = double(next() >> 11) * (1.0 / 9007199254740991.0);
    return float(lo + (hi - lo) * u);
}

void Random::rig(const std::vector<double>& values) { rig_.insert(rig_.end(), values.begin(), values.end()); }

}  // namespace eng
