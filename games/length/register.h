#pragma once
// The length game as the app sees it: its home, its demonstration and its play scene, and its topics card.

#include "platform/kit/game.h"

namespace length {

eng::kit::Game registration();

}  // namespace length
