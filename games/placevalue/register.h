#pragma once
// The place-value game as the app sees it: its home, the honey-pot play, the tutorial and its topics card.

#include "platform/kit/game.h"

namespace placevalue {

eng::kit::Game registration();

}  // namespace placevalue
