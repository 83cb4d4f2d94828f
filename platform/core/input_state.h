#pragma once
// The raw input of one frame, as a front end reports it. Screen positions are pixels of the logical view,
// origin bottom left.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace eng {

// The keys the app listens to: Space and Back (Escape, Android's back) for the games, the rest for moving a
// highlight and choosing with it (BackTab is Tab with Shift held).
enum class Key { Space, Back, Tab, BackTab, Up, Down, Left, Right, Enter };

inline constexpr uint32_t keyBit(Key k) { return uint32_t(1) << unsigned(k); }

struct InputState {
    Vec2 pointer;
    bool pointerDown = false;      // held now
    bool pointerPressed = false;   // went down this frame
    bool pointerReleased = false;  // went up this frame
    uint32_t keys = 0;             // every key pressed this frame, by keyBit
    bool keyPressed(Key k) const { return (keys & keyBit(k)) != 0; }
    // Text typed this frame (UTF-8, any script), in the order it was typed; a backspace (kRubOut) rubs out
    // the character before it.
    std::string text;
};

inline constexpr char kRubOut = '\b';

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
    void key(Key k) { keys_ |= keyBit(k); }
    void text(std::string_view utf8) { text_ += utf8; }
    // Rubs out the character before, in its place among what was typed.
    void erase() { text_ += kRubOut; }

    // The text fields that take typing, the last opened on top: typing goes to that one only, so a question
    // shown over a form does not fill the form's field underneath.
    void openTyping(const void* field) {
        closeTyping(field);
        typing_.push_back(field);
    }
    void closeTyping(const void* field) { std::erase(typing_, field); }
    bool typesInto(const void* field) const { return !typing_.empty() && typing_.back() == field; }
    // Whether any text field takes typing now, so the front end turns on text input (a tablet's keyboard).
    bool wantsText() const { return !typing_.empty(); }

    InputState take() {
        InputState s;
        s.pointer = pos_;
        s.pointerDown = down_;
        s.pointerPressed = pressed_;
        s.pointerReleased = released_;
        s.keys = keys_;
        s.text = std::move(text_);
        pressed_ = released_ = false;
        keys_ = 0;
        text_.clear();
        return s;
    }

private:
    Vec2 pos_;
    bool down_ = false, pressed_ = false, released_ = false;
    uint32_t keys_ = 0;
    std::string text_;
    std::vector<const void*> typing_;
};

}  // namespace eng
