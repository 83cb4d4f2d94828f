#pragma once
// Runs an app's frames by hand: fixed real frames, nothing drawn. Pointer and key input goes in through the
// engine's input queue, exactly as the window front end feeds a real mouse or touch. The headless front end
// is this in a loop; scripted runs (the scenario player, the tests) step it themselves.

#include <functional>

#include "platform/core/input_state.h"
#include "platform/core/math.h"
#include "platform/runtime/app.h"

namespace eng {

class FrameDriver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // The pointer rests at the middle of the view until it is used.
    explicit FrameDriver(App& app, double frameSeconds = kFrameSeconds);

    App& app() { return app_; }
    Engine& engine() { return app_.engine(); }
    double frameSeconds() const { return frameSeconds_; }

    void frame() {
        app_.engine().frame(frameSeconds_);
        if (afterFrame_) afterFrame_(app_);
    }
    // Called after every frame: a window can show a scripted run as it plays.
    void setAfterFrame(std::function<void(App&)> hook) { afterFrame_ = std::move(hook); }
    void frames(long n) {
        for (long i = 0; i < n; ++i) frame();
    }
    // The number of frames that covers `seconds` of real time (a microsecond of slack, as deadlines have).
    long framesFor(double seconds) const;

    // The logical view's size, and whether a point lies in it (edges included).
    Vec2 viewSize() const;
    bool inView(Vec2 p) const {
        Vec2 size = viewSize();
        return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y;
    }

    // Input for the next frame.
    void pointerDown(Vec2 p);
    void pointerMove(Vec2 p);
    void pointerUp(Vec2 p);
    void pointerUp() { pointerUp(pointer_); }
    void key(Key k) { app_.engine().inputQueue().key(k); }
    Vec2 pointer() const { return pointer_; }
    bool pointerHeld() const { return held_; }

private:
    App& app_;
    std::function<void(App&)> afterFrame_;
    double frameSeconds_;
    Vec2 pointer_;
    bool held_ = false;
};

}  // namespace eng
