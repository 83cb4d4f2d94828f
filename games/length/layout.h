#pragma once
// Where things stand, in world units. The camera shows 25.6 x 14.4 of them (75 reference pixels each).
// Everything measured is drawn to the ruler's scale, 0.4 world units to the centimetre, so an object lying
// with its left end on the ruler's 0 ends at the mark of its length.

namespace length::layout {

inline constexpr float kViewHalfHeight = 7.2f;
inline constexpr float kPixelsPerUnit = 1080 / (2 * kViewHalfHeight);

inline constexpr float kUnitsPerCm = 0.4f;
inline constexpr int kRulerCm = 40;
inline constexpr float kRulerZeroX = -8;  // world x of the 0 mark
// Objects let go below this line are laid on the ruler; every home lies above it.
inline constexpr float kRulerZoneTop = -2.2f;
// The ruler's marked edge: objects on the ruler rest their lower side on it.
inline constexpr float kRulerTop = -3.84f;
inline constexpr float kRulerBottom = -5.44f;
inline constexpr float kRulerOverhang = 0.5f;  // the ruler's body beyond 0 and 40

// Homes must also keep clear of the task label along the top.
inline constexpr float kHomeTop = 6.15f;

inline constexpr float cmToUnits(float cm) { return cm * kUnitsPerCm; }
inline constexpr float rulerX(float cm) { return kRulerZeroX + cmToUnits(cm); }

// A world point as a place of the 1920x1080 reference view (origin bottom left).
inline constexpr float screenX(float x) { return (x + kViewHalfHeight * 16 / 9) * kPixelsPerUnit; }
inline constexpr float screenY(float y) { return (y + kViewHalfHeight) * kPixelsPerUnit; }

}  // namespace length::layout
