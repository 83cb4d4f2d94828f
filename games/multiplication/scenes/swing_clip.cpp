#include "games/multiplication/scenes/swing_clip.h"

#include <cmath>

#include "games/multiplication/scenes/play_layout.h"
#include "platform/core/node.h"

namespace multiplication {

eng::AnimClipRef makeSwingClip() {
    // Eased at both ends like a pendulum, so the child can see where the turn comes and time the tap.
    return eng::makeSampledClip("Swing", 20, layout::kSwingFrames, [](eng::Node& n, float t) {
        const float mid = (layout::kSwingLow + layout::kSwingHigh) / 2;
        const float half = (layout::kSwingHigh - layout::kSwingLow) / 2;
        n.setLocalEulerAngles({0, 0, mid + half * std::sin(2 * eng::kPi * t)});
    });
}

}  // namespace multiplication
