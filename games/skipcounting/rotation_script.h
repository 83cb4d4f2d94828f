#pragma once
// Keeps its node turning about its own z axis, counter-clockwise on screen for a positive speed.

#include "platform/core/behaviour.h"

namespace skipcounting {

class RotationScript : public eng::Script<RotationScript> {
public:
    float speed = 10;  // degrees per second of game time

    void update(float dt) override;

    static void describe(eng::Describe<RotationScript>& d) {
        d.name("RotationScript").field("speed", &RotationScript::speed);
    }
};

}  // namespace skipcounting
