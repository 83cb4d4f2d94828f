#pragma once
// Turns a wheel clockwise about its own centre.

#include "platform/core/behaviour.h"

namespace fractions {

class WheelRotation : public eng::Script<WheelRotation> {
public:
    float rotationSpeed = 10;  // degrees per second

    void update(float dt) override;

    static void describe(eng::Describe<WheelRotation>& d) {
        d.name("WheelRotation").field("rotationSpeed", &WheelRotation::rotationSpeed);
    }
};

}  // namespace fractions
