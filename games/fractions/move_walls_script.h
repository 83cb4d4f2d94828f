#pragma once
// One on every fraction wall: moves the wall towards the eagle, takes the taps on its three bombs, and blows
// the wall up when its right bomb falls in.

#include "platform/core/behaviour.h"
#include "platform/core/events.h"
#include "platform/core/node.h"
#include "platform/core/routine.h"

namespace fractions {

class MoveWallsScript : public eng::Script<MoveWallsScript> {
public:
    float speed = 10;  // leftward, scene units per game second
    eng::Ref<eng::Node> currWall;

    void update(float dt) override;
    // Bound to each bomb's click.
    void OnClickButton();
    void onTriggerEnter(const eng::Contact& contact) override;

    static void describe(eng::Describe<MoveWallsScript>& d) {
        d.name("MoveWallsScript")
            .field("speed", &MoveWallsScript::speed)
            .field("currWall", &MoveWallsScript::currWall)
            .op("OnClickButton", &MoveWallsScript::OnClickButton);
    }

private:
    eng::Routine Blast();
};

}  // namespace fractions
