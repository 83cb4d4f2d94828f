#pragma once
// The ten levels: each a picture of places tiled edge to edge by shapes that tile the plane, and a palette
// holding a piece for every place plus two that fit nowhere. A place takes every piece of its own shape and
// size. Positions are anchored positions on the board layer (the level canvas's middle is (0, 0)).

#include <string>
#include <vector>

#include "games/tessellation/shapes.h"
#include "platform/core/math.h"

namespace tessellation {

struct PlacePlan {
    Shape shape;
    eng::Vec2 centre;  // of its rectangle
    eng::Vec2 size;
};

struct PiecePlan {
    Shape shape;
    eng::Vec2 size;
    eng::Color colour;
};

struct LevelPlan {
    std::string name;  // the template's name
    std::vector<PlacePlan> places;
    std::vector<PiecePlan> pieces;  // in the palette's order, left to right
};

// In the order of the level manager's Levels.
const std::vector<LevelPlan>& levelPlans();

// A piece fits a place of its own shape and size.
bool fits(const PiecePlan& piece, const PlacePlan& place);

// Where the picture stands: its middle, and the most it may reach up, down and across.
inline constexpr eng::Vec2 kBoardCentre{0, 175};
inline constexpr eng::Vec2 kBoardSize{1400, 480};

}  // namespace tessellation
