/*
 * Each update adds a turn of speed times dt to the node's current local rotation.
 */
#include "games/skipcounting/rotation_script.h"

#include "platform/core/node.h"

namespace skipcounting {

void RotationScript::update(float dt) {
    eng::Node& n = node();
    n.setLocalRotation(n.localRotation() * eng::Quat::axisAngle({0, 0, 1}, speed * dt));
}

}  // namespace skipcounting
