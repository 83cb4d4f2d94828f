#pragma once
// The place-value game's scenes: its home, the tutorial and the honey-pot play.

#include "platform/core/scene.h"

namespace placevalue {

void registerScenes(eng::SceneCatalogue& catalogue);

}  // namespace placevalue
