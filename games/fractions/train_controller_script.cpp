#include "games/fractions/train_controller_script.h"

#include "platform/core/engine.h"

namespace fractions {

eng::Ref<TrainControllerScript> TrainControllerScript::instance;

void TrainControllerScript::start() { instance = this; }

void TrainControllerScript::Spawnfractionwalls(int min, int max) {
    if (fractionwalls.empty()) return;
    for (int i = min; i < max; ++i) {
        if (i < 0 || size_t(i) >= positions.size() || !positions[size_t(i)]) continue;
        eng::Node* at = positions[size_t(i)];
        eng::Node* wall = fractionwalls[size_t(random().range(0, int(fractionwalls.size())))];
        if (wall) instantiate(*wall, at->position(), eng::Quat{}, at);
    }
}

}  // namespace fractions
