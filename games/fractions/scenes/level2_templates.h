#pragma once
// The train level's question templates, one for each question: a board with the question written at its
// top, the place the answer jumps to in its middle, and four answer options in a row along its bottom, of
// which exactly one is tagged "correct". The board is the option group: it
// carries the rigid body that drops it after a wrong answer.

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace fractions {

// Sizes in the landscape's units (reference pixels).
inline constexpr float kBoardWidth = 600;
inline constexpr float kBoardHeight = 440;
inline constexpr float kOptionWidth = 134;
inline constexpr float kOptionHeight = 100;

std::vector<eng::Ref<eng::Node>> buildTrainQuestionTemplates(eng::Engine& e);

}  // namespace fractions
