#pragma once
// The raw input of one frame, as a front end reports it. Screen positions are pixels of the logical view,
// origin bottom left.

#include <string>
#include <string_view>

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
    // Text typed this frame (UTF-8, any script), and how many times the last character was rubbed out.
    std::string text;
    int erased = 0;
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
    void text(std::string_view utf8) { text_ += utf8; }
    void erase() { ++erased_; }
    // Whether a text field takes typing now, so the front end turns on text input (a tablet's keyboard).
    void setWantsText(bool on) { wantsText_ = on; }
    bool wantsText() const { return wantsText_; }

    InputState take() {
        InputState s;
        s.pointer = pos_;
        s.pointerDown = down_;
        s.pointerPressed = pressed_;
        s.pointerReleased = released_;
        s.spacePressed = space_;
        s.backPressed = back_;
        s.text = std::move(text_);
        s.erased = erased_;
        pressed_ = released_ = space_ = back_ = false;
        text_.clear();
        erased_ = 0;
        return s;
    }

private:
    Vec2 pos_;
    bool down_ = false, pressed_ = false, released_ = false, space_ = false, back_ = false;
    std::string text_;
    int erased_ = 0;
    bool wantsText_ = false;
};

}  // namespace eng
