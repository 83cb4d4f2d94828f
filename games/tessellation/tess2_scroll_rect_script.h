/*
 * Keeps the drift's direction and the flags of the held arrow, which may be set from outside and
 * are cleared by the scroll methods on release. The scroll position itself is not stored here:
 * each step reads it from the scroll view, adds to it and writes it back.
 */
#pragma once
// On the palette's scroll view: a slow drift from end to end, and a fast scroll while an arrow is held.

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/ui/scroll_view.h"

namespace tessellation {

class Tess2ScrollRectScript : public eng::Script<Tess2ScrollRectScript> {
public:
    // Per frame, of the whole range.
    static constexpr float kFast = 0.005f;
    // Crossing the whole range would take 10,000 steps of this size, against 200 of kFast.
    static constexpr float kSlow = 0.0001f;

    eng::Ref<eng::ui::ScrollView> sr;
    // Has to be set together with buttonRight or buttonLeft, since update looks at the side only
    // while this is true.
    bool mouseDown = false;
    bool buttonRight = false;
    bool buttonLeft = false;
    eng::Ref<eng::Node> symbolsPanel;
    bool goingRight = false;

    void start() override;
    void update(float dt) override;

    void ButtonRightIsPressed();
    void ButtonLeftIsPressed();
    void ScrollRight();
    void ScrollLeft();
    void ScrollSlowRight();
    void ScrollSlowLeft();

    static void describe(eng::Describe<Tess2ScrollRectScript>& d) {
        using S = Tess2ScrollRectScript;
        d.name("Tess2ScrollRectScript")
            .field("sr", &S::sr)
            .field("mouseDown", &S::mouseDown)
            .field("buttonRight", &S::buttonRight)
            .field("buttonLeft", &S::buttonLeft)
            .field("symbolsPanel", &S::symbolsPanel)
            .field("goingRight", &S::goingRight)
            .op("ButtonRightIsPressed", &S::ButtonRightIsPressed)
            .op("ButtonLeftIsPressed", &S::ButtonLeftIsPressed)
            .op("ScrollRight", &S::ScrollRight)
            .op("ScrollLeft", &S::ScrollLeft)
            .op("ScrollSlowRight", &S::ScrollSlowRight)
            .op("ScrollSlowLeft", &S::ScrollSlowLeft);
    }

private:
    // Without a scroll view this reads 0, the end from which the drift goes right, and moveBy does
    // nothing.
    float position() const { return sr ? sr->normalizedPosition() : 0; }
    void moveBy(float amount) {
        if (sr) sr->setNormalizedPosition(sr->normalizedPosition() + amount);
    }
    bool released() const;
};

}  // namespace tessellation
