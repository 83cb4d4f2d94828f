#pragma once
// Every scene of the app and the build list that orders them.

#include <string>
#include <vector>

#include "platform/core/scene.h"

namespace app {

// The build list in position order. "HomeScreen" is position 0, where the app opens; a scene whose game is
// not built yet has no builder and drops out of the list.
const std::vector<std::string>& buildOrder();

}  // namespace app

// Registers the scenes of the shell and of every game, and sets the build list.
void buildCatalogue(eng::SceneCatalogue& catalogue);
