#pragma once
// The fractions game as the app sees it: its scenes and its topics card.

#include "platform/kit/game.h"

namespace fractions {

eng::kit::Game registration();

}  // namespace fractions
