/*
 * Times a press on the button: update adds up the held time and loads the scene when it is long
 * enough, while an earlier release empties the ring and, after a quick tap, asks the sum.
 */
#include "app/hub/hold_to_open.h"

#include "platform/core/engine.h"

namespace hub {

void HoldToOpen::onPointerDown(const eng::PointerEvent&) {
    holding_ = true;
    held_ = 0;
}

void HoldToOpen::onPointerUp(const eng::PointerEvent&) {
    // Worked out before stop() clears both values. A completed hold has already cleared holding_,
    // so its release asks nothing.
    const bool tapped = holding_ && held_ < tapSeconds;
    stop();
    if (tapped && ask) ask->Ask();
}

void HoldToOpen::update(float) {
    if (!holding_) return;
    if (!engine().input().pointerDown) {
        stop();
        return;
    }
    held_ += engine().time().unscaledDeltaTime();
    if (ring) ring->setFillAmount(float(held_ / seconds));
    // The small margin keeps rounding in the summed frame times from costing an extra frame.
    if (held_ + 1e-6 >= seconds) {
        holding_ = false;
        scenes().load(scene);
    }
}

void HoldToOpen::stop() {
    holding_ = false;
    held_ = 0;
    if (ring) ring->setFillAmount(0);
}

}  // namespace hub
