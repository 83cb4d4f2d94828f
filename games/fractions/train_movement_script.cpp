/*
 * Scales each step by dt: at speed 30, a 0.02 s frame moves 0.6 units.
 */
#include "games/fractions/train_movement_script.h"

#include "platform/core/node.h"

namespace fractions {

void TrainMovementScript::update(float dt) { node().translate(node().right() * (trainSpeed * dt)); }

}  // namespace fractions
