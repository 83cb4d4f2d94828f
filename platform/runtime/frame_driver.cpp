/*
 * Feeds pointer input to the engine's queue while keeping its own copy of the pointer's place and
 * held state.
 */
#include "platform/runtime/frame_driver.h"

#include <cmath>

#include "platform/render/view.h"

namespace eng {

FrameDriver::FrameDriver(App& app, double frameSeconds) : app_(app), frameSeconds_(frameSeconds) {
    pointer_ = viewSize() * 0.5f;
}

Vec2 FrameDriver::viewSize() const {
    const View& v = view(static_cast<const Engine&>(app_.engine()));
    return {v.width, v.height};
}

// Rounds up, so 0.02 s at 1/60 s a frame (1.2) gives 2; the 1e-6 of a frame taken off first keeps
// 6.0000001 at 6.
long FrameDriver::framesFor(double seconds) const {
    if (seconds <= 0) return 0;
    return long(std::ceil(seconds / frameSeconds_ - 1e-6));
}

void FrameDriver::pointerDown(Vec2 p) {
    pointer_ = p;
    held_ = true;
    app_.engine().inputQueue().pointerDown(p);
}

void FrameDriver::pointerMove(Vec2 p) {
    pointer_ = p;
    app_.engine().inputQueue().pointerMove(p);
}

void FrameDriver::pointerUp(Vec2 p) {
    pointer_ = p;
    held_ = false;
    app_.engine().inputQueue().pointerUp(p);
}

}  // namespace eng
