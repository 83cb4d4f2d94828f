#pragma once
// The raw input of one frame, as a front end reports it. Screen positions are pixels of the logical view,
// origin bottom left.

#include "platform/core/math.h"

namespace eng {

enum class Key { Space, Back };

struct InputState {
    Vec2 pointer;
    bool pointerDown = false;      // held now
    bool pointerPressed = false;   // went down this frame
    bool pointerReleased = false;  // went up this frame
    bool spacePressed = false;     // this frame
    bool backPressed = false;      // this frame
    bool keyPressed(Key k) const { return k == Key::Space ? spacePressed : backPressed; }
};

// Collects front-end events between frames; the engine turns them into one frame's InputState.
class InputQueue {
public:
    void pointerDown(Vec2 p) {
        pos_ = p;
        down_ = true;
        pressed_ = true;
    }
    void pointerMove(Vec2 p) { pos_ = p; }
    void pointerUp(Vec2 p) {
        pos_ = p;
        down_ = false;
        released_ = true;
    }
    void key(Key k) { (k == Key::Space ? space_ : back_) = true; }

    InputState take() {
        InputState s;
        s.pointer = pos_;
        s.pointerDown = down_;
        s.pointerPressed = pressed_;
        s.pointerReleased = released_;
        s.spacePressed = space_;
        s.backPressed = back_;
        pressed_ = released_ = space_ = back_ = false;
        return s;
    }

private:
    Vec2 pos_;
    bool down_ = false, pressed_ = false, released_ = false, space_ = false, back_ = false;
};

}  // namespace eng
