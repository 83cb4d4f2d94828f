#pragma once
// The UFOs as templates, one for each question: a saucer with its lights, number display and fire (children
// 0, 1 and 2), three heads in its windows, its spoken question, and its group of aliens, each alien carrying
// a fraction and tagged "correct" or "wrong".

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace fractions {

// Places in the background's units (reference pixels from its centre).
// Beyond the left edge, low enough that a UFO flying in passes under the life icons.
inline constexpr eng::Vec2 kUfoFrom{-1300, 150};
inline constexpr eng::Vec2 kUfoLanding{0, 230};
inline constexpr eng::Vec2 kUfoSize{520, 330};
inline constexpr eng::Vec2 kBoardingSpot{0, -80};
inline constexpr float kAlienRowY = -310;
inline constexpr eng::Vec2 kAlienSize{190, 230};

// The sound folder of the level.
inline constexpr const char* kLevel3Sounds = "games/fractions/sounds/level3";

std::vector<eng::Ref<eng::Node>> buildUfoTemplates(eng::Engine& e);

}  // namespace fractions
