#pragma once
// SDL events into the engine's input queue: the left mouse button or the first finger is the one pointer,
// Escape and the system back key are Back, Space is Space. While a text field takes typing, typed text
// (from the keyboard's own input method, any script) and Backspace go to it instead. Positions become
// logical view pixels, origin bottom left.

#include <cstdint>

namespace eng {
class InputQueue;
}

namespace eng::window {

class SdlWindow;

struct PumpResult {
    bool quit = false;    // the window was closed
    bool redraw = false;  // the window was exposed or resized: what it shows must be drawn again
};

class InputPump {
public:
    InputPump(SdlWindow& window, InputQueue& queue) : window_(window), queue_(queue) {}
    // Handles every pending event. When `waitMs` > 0 and nothing is pending, sleeps up to that long for one.
    PumpResult pump(int waitMs = 0);

private:
    SdlWindow& window_;
    InputQueue& queue_;
    int64_t finger_ = -1;  // the finger that is the pointer, -1 when none is down
    bool mouseDown_ = false;
};

}  // namespace eng::window
