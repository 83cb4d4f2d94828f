#pragma once
// The multiplication game as the app sees it: its menu, its two rounds of play and its topics card.

#include "platform/kit/game.h"

namespace multiplication {

eng::kit::Game registration();

}  // namespace multiplication
