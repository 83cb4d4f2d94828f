#pragma once
// Overlap and ray tests for the shapes of the 3D layer, in world space.

#include <optional>

#include "platform/core/math.h"

namespace eng {

// A box turned by `rotation`, reaching `half` along each of its own axes from its centre.
struct Box3 {
    Vec3 centre;
    Quat rotation;
    Vec3 half;
};

struct Sphere3 {
    Vec3 centre;
    float radius = 0;
};

// Touching counts as overlapping.
bool overlaps(const Box3& a, const Box3& b);
bool overlaps(const Box3& box, const Sphere3& sphere);
bool overlaps(const Sphere3& a, const Sphere3& b);

// Distance along a ray (unit `direction`) to where it enters the shape. A ray that starts inside a shape
// does not hit it, so a pointer ray is never stopped by a shape around the camera.
std::optional<float> rayHit(const Box3& box, Vec3 origin, Vec3 direction);
std::optional<float> rayHit(const Sphere3& sphere, Vec3 origin, Vec3 direction);

// The world-axis bounds of a shape, for a quick first test.
struct Bounds3 {
    Vec3 lo, hi;
    bool overlaps(const Bounds3& o) const {
        return lo.x <= o.hi.x && o.lo.x <= hi.x && lo.y <= o.hi.y && o.lo.y <= hi.y && lo.z <= o.hi.z &&
               o.lo.z <= hi.z;
    }
};
Bounds3 boundsOf(const Box3& box);
Bounds3 boundsOf(const Sphere3& sphere);

}  // namespace eng
