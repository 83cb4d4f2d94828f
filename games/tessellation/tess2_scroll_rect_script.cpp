/*
 * Moves the palette in small steps each frame: first the held arrow's fast step, then the slow
 * drift, which turns round near either end. Presses only raise flags; the scroll methods clear
 * them in the frame the pointer is released.
 */
#include "games/tessellation/tess2_scroll_rect_script.h"

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/input/input_router.h"

namespace tessellation {

void Tess2ScrollRectScript::start() {
    sr = node().get<eng::ui::ScrollView>();
    goingRight = true;
}

bool Tess2ScrollRectScript::released() const { return eng::input(engine()).pointerReleased(); }

void Tess2ScrollRectScript::update(float) {
    // The steps are per frame and ignore dt, so a time scale of 0 would not stop them by itself.
    if (time().scale() == 0) return;
    if (mouseDown) {
        if (buttonRight)
            ScrollRight();
        else if (buttonLeft)
            ScrollLeft();
    }
    if (position() < 0.988f && goingRight) ScrollSlowRight();
    // Between the two limits the direction is kept. Drifting right from 0.98695 gives 0.98705,
    // which turns the drift, and the last test then steps back to 0.98695 in the same frame.
    if (position() >= 0.987f)
        goingRight = false;
    else if (position() <= 0.0125f)
        goingRight = true;
    if (position() > 0.012f && !goingRight) ScrollSlowLeft();
}

void Tess2ScrollRectScript::ButtonRightIsPressed() {
    mouseDown = true;
    buttonRight = true;
}

void Tess2ScrollRectScript::ButtonLeftIsPressed() {
    mouseDown = true;
    buttonLeft = true;
}

void Tess2ScrollRectScript::ScrollRight() {
    if (released()) {
        mouseDown = false;
        buttonRight = false;
    } else {
        moveBy(kFast);
    }
}

void Tess2ScrollRectScript::ScrollLeft() {
    if (released()) {
        mouseDown = false;
        buttonLeft = false;
    } else {
        moveBy(-kFast);
    }
}

void Tess2ScrollRectScript::ScrollSlowRight() {
    if (released()) {
        mouseDown = false;
        buttonRight = false;
    } else {
        moveBy(kSlow);
    }
}

void Tess2ScrollRectScript::ScrollSlowLeft() {
    if (released()) {
        mouseDown = false;
        buttonLeft = false;
    } else {
        moveBy(-kSlow);
    }
}

}  // namespace tessellation
