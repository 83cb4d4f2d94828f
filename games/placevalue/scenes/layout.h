#pragma once
// The shared layout of the three scenes. World units: the camera shows 10 units of height centred on the
// origin, 108 reference pixels to the unit, so the jar points of jar_places.h sit around the pot's mouth.
// Screen places are reference pixels from the bottom left corner.

#include "platform/core/math.h"

namespace placevalue::layout {

inline constexpr float kViewSize = 5;
inline constexpr float kPixelsPerUnit = 108;

// The pot stands under the three jar points; a flying jar ends in its mouth.
inline constexpr eng::Vec3 kPotAt{0.9f, -3.0f, 0};
inline constexpr float kPotSize = 3.2f;
inline constexpr eng::Vec3 kPotMouth{0.9f, -2.25f, 0};
// Where the pot's plate (the total) is on screen.
inline constexpr eng::Vec2 kPlateAt{1057, 176};

// The bear walks in from beyond the left edge to its place beside the pot.
inline constexpr eng::Vec3 kBearFrom{-10.5f, -2.6f, 0};
inline constexpr eng::Vec3 kBearAt{-4.2f, -2.6f, 0};
inline constexpr float kBearSize = 3.6f;
inline constexpr float kWalkSeconds = 2;

// The jar shelves: hundreds, tens and ones from left to right, as the digits of a number stand.
inline constexpr float kColumnX[3] = {1430, 1615, 1800};  // hundreds, tens, ones
inline constexpr float kHeaderY = 905;
inline constexpr float kShelfTopY = 830;  // centre of the top row of jars
inline constexpr float kJarStep = 58;
inline constexpr float kJarSize = 54;
inline constexpr float kCountY = 600;
inline constexpr float kAddButtonY = 470;
inline constexpr eng::Vec2 kSubmitAt{1615, 330};

// The board with the target (the bear's words in the tutorial).
inline constexpr eng::Vec2 kBoardAt{600, 800};

// Screen pixels of a world point.
constexpr eng::Vec2 toScreen(eng::Vec3 w) { return {960 + w.x * kPixelsPerUnit, 540 + w.y * kPixelsPerUnit}; }

}  // namespace placevalue::layout
