#pragma once
// A measurement aid: the times of the frames a window drew (the loop's whole turn, and the part spent
// painting), summed up as median, 95th percentile and worst, so a stutter shows as a long worst frame.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace eng::window {

class FrameStats {
public:
    // One drawn frame: seconds since the previous drawn frame, and seconds spent painting it.
    void add(double interval, double paint) {
        intervals_.push_back(interval);
        paints_.push_back(paint);
    }
    size_t count() const { return intervals_.size(); }

    // Frames whose painting took longer than a frame at 60 fps: each of them is a visible hitch.
    size_t slowPaints() const {
        return size_t(std::count_if(paints_.begin(), paints_.end(), [](double s) { return s > 1.0 / 60; }));
    }

    // "frames: 240 drawn; interval ms median 16.7, p95 17.1, max 18.0; paint ms median 2.1, p95 3.0, max 4.2;
    // 0 paints over 16.7 ms"
    std::string summary() const {
        char line[256];
        std::snprintf(
            line, sizeof line,
            "frames: %zu drawn; interval ms median %.1f, p95 %.1f, max %.1f; paint ms median %.1f, p95 "
            "%.1f, max %.1f; %zu paints over 16.7 ms",
            count(), at(intervals_, 0.5), at(intervals_, 0.95), at(intervals_, 1), at(paints_, 0.5),
            at(paints_, 0.95), at(paints_, 1), slowPaints());
        return line;
    }

    // The q-quantile (nearest rank) in milliseconds; 0 without frames.
    static double at(std::vector<double> seconds, double q) {
        if (seconds.empty()) return 0;
        std::sort(seconds.begin(), seconds.end());
        size_t rank = size_t(q * double(seconds.size()) + 0.999999);
        rank = std::clamp<size_t>(rank, 1, seconds.size());
        return seconds[rank - 1] * 1000;
    }

private:
    std::vector<double> intervals_, paints_;
};

}  // namespace eng::window
