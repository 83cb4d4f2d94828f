#pragma once
// The length game's scenes: its home, its demonstration and its play scene.

#include "platform/core/scene.h"

namespace length {

void registerScenes(eng::SceneCatalogue& catalogue);

}  // namespace length
