/*
 * Moves its rectangle through an endless cycle of waiting, sliding and resting.
 */
#include "games/tessellation/tess2_demo_piece.h"

#include <algorithm>
#include <cmath>

#include "platform/core/node.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_changed.h"

namespace tessellation {

void Tess2DemoPiece::update(float dt) {
    auto* rect = node().get<eng::ui::Rect>();
    if (!rect) return;
    const float cycle = waitSeconds + moveSeconds + restSeconds;
    clock_ = std::fmod(clock_ + dt, cycle);
    // Clamping holds the piece still before and after the slide. With the default times, a clock
    // of 1.2 gives t = 0.5 and eased = 0.75.
    const float t = std::clamp((clock_ - waitSeconds) / moveSeconds, 0.0f, 1.0f);
    const float eased = 1 - (1 - t) * (1 - t);
    rect->anchoredPosition = from + (to - from) * eased;
    eng::ui::uiChanged(*rect);
}

}  // namespace tessellation
