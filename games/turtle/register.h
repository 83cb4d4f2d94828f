#pragma once
// The turtle game's scenes.

#include "platform/core/scene.h"

namespace turtle {

void registerScenes(eng::SceneCatalogue& catalogue);

}  // namespace turtle
