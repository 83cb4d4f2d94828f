#pragma once
// The home screen's small button for grown-ups: it opens its scene only after it has been held down for a
// few seconds, which a child tapping about does not do by accident. A ring fills round it as it is held;
// letting go early empties it. A quick tap (as a keyboard or a switch makes) asks a sum instead, when the
// button has one to ask.

#include <string>

#include "app/hub/grown_ups_corner_way_in.h"
#include "platform/core/behaviour.h"
#include "platform/core/events.h"
#include "platform/ui/image.h"

namespace hub {

class HoldToOpen : public eng::Script<HoldToOpen> {
public:
    std::string scene;
    float seconds = 3;
    eng::Ref<eng::ui::Image> ring;  // its fill shows how much of the hold is done
    eng::Ref<SumToOpen> ask;        // asked after a press shorter than tapSeconds
    float tapSeconds = 0.5f;

    void onPointerDown(const eng::PointerEvent&) override;
    void onPointerUp(const eng::PointerEvent&) override;
    void update(float dt) override;
    bool needsFrames() const override { return holding_; }

    static void describe(eng::Describe<HoldToOpen>& d) {
        d.name("HoldToOpen")
            .field("scene", &HoldToOpen::scene)
            .field("seconds", &HoldToOpen::seconds)
            .field("ring", &HoldToOpen::ring)
            .field("ask", &HoldToOpen::ask)
            .field("tapSeconds", &HoldToOpen::tapSeconds);
    }

private:
    void stop();
    bool holding_ = false;
    double held_ = 0;  // real seconds: a paused game clock must not stop the hold
};

}  // namespace hub
