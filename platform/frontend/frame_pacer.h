#pragma once
// Keeps the loop at 60 frames a second when presenting does not wait for the display (no vsync, or a frame
// that was not drawn because nothing changed): the deadlines form a grid, so rounding a sleep to whole
// milliseconds does not drift the rate.

#include <algorithm>
#include <cstdint>

namespace eng::window {

class FramePacer {
public:
    explicit FramePacer(double framesPerSecond = 60) : period_(1.0 / framesPerSecond) {}

    // How long to wait, in seconds, from `now` until the next frame is due; moves the grid on. A loop that
    // fell more than a frame behind starts a fresh grid rather than rushing to catch up.
    double wait(double now) {
        if (next_ == 0) next_ = now;
        next_ += period_;
        if (next_ < now - period_) next_ = now;
        return std::max(0.0, next_ - now);
    }
    double period() const { return period_; }

private:
    double period_;
    double next_ = 0;
};

}  // namespace eng::window
