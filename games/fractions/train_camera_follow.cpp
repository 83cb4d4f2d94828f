/*
 * Sets the node's x to the target's x plus offsetX, keeping y and z, and writes nothing when x
 * already matches.
 */
#include "games/fractions/train_camera_follow.h"

namespace fractions {

void TrainCameraFollow::update(float) {
    if (!target) return;
    eng::Vec3 p = node().position();
    const float x = target->position().x + offsetX;
    if (p.x == x) return;
    p.x = x;
    node().setPosition(p);
}

}  // namespace fractions
