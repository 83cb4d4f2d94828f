#pragma once
// The tessellation game: its menu and its play scene.

#include "platform/kit/game.h"

namespace tessellation {

eng::kit::Game registration();

}  // namespace tessellation
