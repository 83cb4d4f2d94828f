#pragma once
// The launch of a character: a tap anywhere or the Space key sends it off along the way it faces.

#include "platform/core/behaviour.h"

namespace multiplication {

class MulShooterScript : public eng::Script<MulShooterScript> {
public:
    float Forcevalue = 1000;
    float TorqueValue = 1000;

    void start() override;
    void update(float dt) override;
    void ShootCharacter();

    static void describe(eng::Describe<MulShooterScript>& d) {
        d.name("MulShooterScript")
            .field("Forcevalue", &MulShooterScript::Forcevalue)
            .field("TorqueValue", &MulShooterScript::TorqueValue)
            .op("ShootCharacter", &MulShooterScript::ShootCharacter);
    }
};

}  // namespace multiplication
