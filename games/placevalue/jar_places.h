#pragma once
// Where a tapped jar appears before it flies into the pot, in the world units of the play and tutorial
// scenes (the camera shows x from about -8.9 to 8.9 and y from -5 to 5). Both scenes lay the pot out
// around these points.

#include "platform/core/math.h"

namespace placevalue {

inline constexpr eng::Vec3 kOneJarAt{2.9f, -1.0f, 0};
inline constexpr eng::Vec3 kTenJarAt{0.9f, 1.5f, 0};
inline constexpr eng::Vec3 kHundredJarAt{-1.1f, -1.3f, 0};

}  // namespace placevalue
