#pragma once
// The turtle game as the app sees it: its menu, its play scene and its topics card.

#include "platform/kit/game.h"

namespace turtle {

eng::kit::Game registration();

}  // namespace turtle
