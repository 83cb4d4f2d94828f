#pragma once
// Where things stand in "TurtLevel1". World units: the camera's view size is 5, so the view is 10 units
// tall and 17.8 wide around the origin, 108 reference pixels to a unit. Creatures come in from the right,
// just out of sight, where the zoom (the camera 9 units to the right, the view size 2.5) shows them, and
// crawl left along the lane towards the water. The name boxes stand in a row on the grass below the lane.

#include <array>

#include "platform/core/math.h"

namespace turtle::layout {

inline constexpr float kViewSize = 5;
inline constexpr float kPixelsPerUnit = 108;
inline constexpr float kUnitsPerMetre = 1;
inline constexpr eng::Vec3 kCamera{0, 0, -10};

// The beach runs from the view's left edge to past the right edge of the zoomed view; the sand lies between
// the horizon and the grass.
inline constexpr float kBeachLeft = -8.9f;
inline constexpr float kBeachRight = 14.3f;
inline constexpr float kHorizon = 1.85f;
inline constexpr float kGrassTop = -2.41f;

// A creature: its picture, its trigger and hit area, where it comes in.
inline constexpr eng::Vec2 kCreatureSize{3.0f, 2.0f};
inline constexpr eng::Vec2 kCreatureArea{2.4f, 1.4f};
inline constexpr eng::Vec3 kCreatureStart{12.5f, -0.9f, 0};

// The bodies the creatures meet. "Border" is a strip along the foot of the view, under the name boxes, so
// a creature crawls to its box and on under it (well over the half second its point takes to count); the
// water, then "BorderNotAnswered", lie at the left end of the lane: a creature never named is lost half out
// of the view, as far along as the view lets it go.
inline constexpr eng::Vec2 kBorderCentre{2.7f, -4.75f};
inline constexpr eng::Vec2 kBorderSize{26, 0.4f};
inline constexpr eng::Vec2 kWaterCentre{-6.4f, -0.9f};
inline constexpr eng::Vec2 kEdgeCentre{-10.0f, -0.9f};
inline constexpr eng::Vec2 kLaneEndSize{0.4f, 3.2f};

// The name boxes, in reference pixels of the play canvas (origin bottom left).
inline constexpr std::array<float, 4> kBoxX{285, 735, 1185, 1635};
inline constexpr float kBoxY = 120;
inline constexpr eng::Vec2 kBoxSize{410, 150};

// The top of the screen: stars on the left, the score and the pause button on the right.
inline constexpr float kTopY = 1000;
inline constexpr std::array<float, 3> kStarX{90, 200, 310};
inline constexpr float kStarSize = 100;
inline constexpr eng::Vec2 kScoreAt{1560, 1000};
inline constexpr eng::Vec2 kPauseAt{1830, 995};

}  // namespace turtle::layout
