#pragma once
// On the eagle: whatever reaches it ends the game.

#include "platform/core/behaviour.h"
#include "platform/core/events.h"
#include "platform/core/node.h"

namespace fractions {

class OnCollisionScript : public eng::Script<OnCollisionScript> {
public:
    eng::Ref<eng::Node> deadbird;
    eng::Ref<eng::Node> background;  // carries the BgMovementScript that stops

    void onTriggerEnter(const eng::Contact& contact) override;

    static void describe(eng::Describe<OnCollisionScript>& d) {
        d.name("OnCollisionScript")
            .field("deadbird", &OnCollisionScript::deadbird)
            .field("background", &OnCollisionScript::background);
    }
};

}  // namespace fractions
