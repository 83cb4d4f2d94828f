#pragma once
// The fractions game's scenes for the app's catalogue.

#include "platform/core/scene.h"

namespace fractions {

void registerScenes(eng::SceneCatalogue& catalogue);

}  // namespace fractions
