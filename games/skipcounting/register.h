#pragma once
// The skip-counting game as the app sees it: its menu, the frog play scene and its topics card.

#include "platform/kit/game.h"

namespace skipcounting {

eng::kit::Game registration();

}  // namespace skipcounting
