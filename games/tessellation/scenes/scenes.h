#pragma once
// The tessellation game's two scenes, and the level templates its play scene draws from.

#include "games/tessellation/levels.h"

namespace eng {
class Engine;
class Node;
}  // namespace eng

namespace tessellation {

void buildMenu(eng::Engine& e);
void buildGameScene(eng::Engine& e);

// The template of one level: its canvas, picture of places, palette of pieces with its arrows, and the board
// layer that holds the dragged and placed pieces.
eng::Node* buildLevelTemplate(eng::Engine& e, const LevelPlan& plan);

// Where the palette's viewport stands (anchored on the level canvas) and its size.
inline constexpr float kPaletteY = -352;
inline constexpr float kPaletteWidth = 1480;
inline constexpr float kPaletteHeight = 280;

}  // namespace tessellation
