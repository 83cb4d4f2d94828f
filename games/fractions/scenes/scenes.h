#pragma once
// The fractions game's scenes, each added to the catalogue under its name.

#include "platform/core/scene.h"

namespace fractions {

void addMenu(eng::SceneCatalogue& catalogue);    // "EQFrMM"
void addLevel1(eng::SceneCatalogue& catalogue);  // "EQFr1"

}  // namespace fractions
