#pragma once
// The multiplication game's scenes: its menu and its two rounds of play.

#include "platform/core/scene.h"

namespace multiplication {

void registerScenes(eng::SceneCatalogue& catalogue);

}  // namespace multiplication
