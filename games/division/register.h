/*
 * Declares the function that hands the division game to the kit.
 */
#pragma once

#include "platform/kit/game.h"

namespace division {

eng::kit::Game registration();

}  // namespace division
