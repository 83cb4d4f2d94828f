#pragma once
// Sends a penned sheep back to its place in the rows with a tap, gives its slot back to its farm, and lets
// it be dragged again half a second later.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/core/routine.h"

namespace division {

class SheepBack : public eng::Script<SheepBack> {
public:
    bool enabled = false;
    eng::Ref<eng::Node> fencePos;
    std::string ta;
    std::string ta2;

    void onPointerPressed(const eng::PointerEvent& ev) override;
    eng::Routine enteredToFalse();
    void addingPos();

    static void describe(eng::Describe<SheepBack>& d) {
        using C = SheepBack;
        d.name("SheepBack")
            .field("enabled", &C::enabled)
            .field("fencePos", &C::fencePos)
            .field("ta", &C::ta)
            .field("ta2", &C::ta2)
            .op("enteredToFalse", &C::enteredToFalse)
            .op("addingPos", &C::addingPos);
    }
};

}  // namespace division
