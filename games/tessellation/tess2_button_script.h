#pragma once
// On each arrow of the palette: pressing it starts the fast scroll that way, until the pointer is released.

#include "games/tessellation/tess2_scroll_rect_script.h"
#include "platform/core/behaviour.h"

namespace tessellation {

class Tess2ButtonScript : public eng::Script<Tess2ButtonScript> {
public:
    eng::Ref<Tess2ScrollRectScript> SRScript;
    bool isRightButton = false;

    void onPointerDown(const eng::PointerEvent&) override {
        if (!SRScript) return;
        SRScript->mouseDown = true;
        if (isRightButton)
            SRScript->buttonRight = true;
        else
            SRScript->buttonLeft = true;
    }

    static void describe(eng::Describe<Tess2ButtonScript>& d) {
        d.name("Tess2ButtonScript")
            .field("SRScript", &Tess2ButtonScript::SRScript)
            .field("isRightButton", &Tess2ButtonScript::isRightButton);
    }
};

}  // namespace tessellation
