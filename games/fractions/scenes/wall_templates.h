#pragma once
// The fraction walls as templates, one for each question: a brick wall with the question on its sign and
// three bombs above it, of which exactly one is tagged "correct".

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace fractions {

// Wall geometry in the play field's units (reference pixels of the 1920x1080 view).
inline constexpr float kWallWidth = 340;
inline constexpr float kWallHeight = 800;
inline constexpr float kWallSpeed = 120;
inline constexpr float kBombSize = 150;
inline constexpr float kBombsAboveCentre = 490;  // the bombs hang clear of the wall's trigger area
inline constexpr float kBombSpacing = 120;

std::vector<eng::Ref<eng::Node>> buildWallTemplates(eng::Engine& e);

}  // namespace fractions
