#pragma once
// Where things stand in the play scenes. World units are pixels of the 1920x1080 reference view (the camera
// shows exactly that), 100 of them to a physics metre.
//
// The floor is nothing but the three answer boxes, side by side from wall to wall, and the walls and the
// ceiling close the rest: whatever way a character is sent off, gravity brings it down onto a box.

#include <array>

#include "platform/core/math.h"

namespace multiplication::layout {

inline constexpr float kUnitsPerMetre = 100;
inline constexpr float kViewWidth = 1920;
inline constexpr float kViewHeight = 1080;

// The character: its picture's size and its collision circle.
inline constexpr float kCharacterSize = 140;
inline constexpr float kCharacterRadius = 60;
// Mass before the launch. The launch pushes with Forcevalue × the frame's time (1000 × 1/60 at the usual
// pace), which makes this about 18 metres a second.
inline constexpr float kCharacterMass = 1.0f / 108.0f;
inline constexpr eng::Vec2 kLaunchPoint{210, 640};

// The swing: angles of the character's x axis, in degrees, and the clip's length in frames.
inline constexpr float kSwingLow = -35;
inline constexpr float kSwingHigh = 65;
inline constexpr int kSwingFrames = 40;

// The answer boxes: picture, collision box (a third of the floor each, touching) and landing spot.
inline constexpr std::array<float, 3> kBoxCentreX{320, 960, 1600};
inline constexpr float kBoxCentreY = 200;
inline constexpr eng::Vec2 kBoxSize{600, 400};
inline constexpr eng::Vec2 kBoxCollider{640, 348};
inline constexpr float kBoxColliderDrop = 26;  // the collider's centre below the picture's
inline constexpr float kLandingSpotRise = 130;

// The walls and the ceiling, just outside the view.
inline constexpr float kWallThickness = 200;

// The row of answer slots for the copies of a right answer.
inline constexpr int kSlotCount = 7;
inline constexpr float kSlotSpacing = 142;
inline constexpr float kSlotY = 818;

}  // namespace multiplication::layout
