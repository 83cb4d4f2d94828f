#pragma once
// The engine's clocks. Game time runs at the time scale; real time does not.

#include <cstdint>

namespace eng {

class Time {
public:
    static constexpr double kFixedStep = 0.02;  // physics step, in game seconds
    static constexpr double kMaxFrame = 0.1;    // longer real frames are clamped

    // The games' own time scale: 0 pauses, 1 is normal.
    float scale() const { return scale_; }
    void setScale(float s) { scale_ = s < 0 ? 0 : s; }
    // A factor on game time that the games never see or set: a child who plays by switches gets more time
    // for the same rules (0.5: timers run at half speed). 1 unless the app's settings ask otherwise.
    float slowdown() const { return slowdown_; }
    void setSlowdown(float f) { slowdown_ = f > 0 && f <= 1 ? f : 1; }
    // Game seconds per real second: the time scale times the slowdown.
    double rate() const { return double(scale_) * slowdown_; }
    // This frame's game and real seconds.
    float deltaTime() const { return float(dtGame_); }
    float unscaledDeltaTime() const { return float(dtReal_); }
    // Game and real seconds since the engine started.
    double now() const { return game_; }
    double realNow() const { return real_; }
    uint64_t frame() const { return frame_; }

    void advance(double realDt) {
        if (realDt > kMaxFrame) realDt = kMaxFrame;
        if (realDt < 0) realDt = 0;
        dtReal_ = realDt;
        dtGame_ = realDt * rate();
        real_ += dtReal_;
        game_ += dtGame_;
        ++frame_;
    }
    double gameDelta() const { return dtGame_; }
    // Time that passed without frames (a still screen): both clocks move on, the frame count and the
    // frame's deltas stay.
    void skip(double realSeconds) {
        if (realSeconds <= 0) return;
        real_ += realSeconds;
        game_ += realSeconds * rate();
    }

private:
    float scale_ = 1;
    float slowdown_ = 1;
    double dtGame_ = 0, dtReal_ = 0;
    double game_ = 0, real_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace eng
