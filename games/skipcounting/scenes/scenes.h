#pragma once
// The builders of the skip-counting scenes.

#include "platform/core/engine.h"

namespace skipcounting {

// "SCMainMenuScene": the game's menu.
void buildMainMenuScene(eng::Engine& e);
// "SCLevel2": the frog on the number line.
void buildLevelScene(eng::Engine& e);

}  // namespace skipcounting
