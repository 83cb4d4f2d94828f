/*
 * Turns the node by -rotationSpeed * dt degrees per update, whatever the frame rate.
 */
#include "games/fractions/wheel_rotation.h"

#include "platform/core/node.h"

namespace fractions {

void WheelRotation::update(float dt) {
    node().setLocalRotation(node().localRotation() * eng::Quat::euler(0, 0, -rotationSpeed * dt));
}

}  // namespace fractions
