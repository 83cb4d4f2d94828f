#pragma once
// Moves the train along its own right axis every frame.

#include "platform/core/behaviour.h"

namespace fractions {

class TrainMovementScript : public eng::Script<TrainMovementScript> {
public:
    float trainSpeed = 30;

    void update(float dt) override;

    static void describe(eng::Describe<TrainMovementScript>& d) {
        d.name("TrainMovementScript").field("trainSpeed", &TrainMovementScript::trainSpeed);
    }
};

}  // namespace fractions
