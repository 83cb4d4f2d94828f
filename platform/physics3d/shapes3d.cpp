/*
 * Tests boxes and spheres for overlap, finds where rays enter them and computes their world
 * bounds. The box tests work in a box's own frame, where its faces line up with the axes: points
 * and rays are turned by the inverse rotation, and two boxes are compared through the dot products
 * of their axes. Half extents and radii are expected to be non-negative.
 */
#include "platform/physics3d/shapes3d.h"

#include <cmath>

namespace eng {

namespace {

// Keeps the edge-by-edge axes of nearly parallel boxes from turning into noise.
constexpr float kParallel = 1e-6f;

float axis(Vec3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

void axesOf(const Quat& q, Vec3 out[3]) {
    out[0] = q.rotate({1, 0, 0});
    out[1] = q.rotate({0, 1, 0});
    out[2] = q.rotate({0, 0, 1});
}

}  // namespace

bool overlaps(const Box3& a, const Box3& b) {
    // Separating axes: the three faces of each box and the nine products of their edges.
    Vec3 ua[3], ub[3];
    axesOf(a.rotation, ua);
    axesOf(b.rotation, ub);
    const float ea[3] = {a.half.x, a.half.y, a.half.z};
    const float eb[3] = {b.half.x, b.half.y, b.half.z};
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The cosine between axis i of a and axis j of b. The padding in absR only lengthens
            // the reaches below, so borderline cases lean towards overlap.
            r[i][j] = ua[i].dot(ub[j]);
            absR[i][j] = std::fabs(r[i][j]) + kParallel;
        }
    const Vec3 d = b.centre - a.centre;
    const float t[3] = {d.dot(ua[0]), d.dot(ua[1]), d.dot(ua[2])};

    for (int i = 0; i < 3; ++i) {
        // The reach of b along a's face normal. With all halves 1 and b turned 45 degrees about z,
        // rb is about 1.414, so centres 2.5 apart along x are separate, as 2.5 > 2.414.
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        // t is in a's frame, so r carries the offset onto b's axis j.
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The cross product of two edges is perpendicular to both, so only the other two
            // extents of each box add to its reach. The axis is not normalized, which scales both
            // sides of the comparison alike.
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tl) > ra + rb) return false;
        }
    }
    return true;
}

bool overlaps(const Box3& box, const Sphere3& sphere) {
    const Vec3 local = box.rotation.inverse().rotate(sphere.centre - box.centre);
    // Clamping gives the box point nearest the sphere's centre: half 1 and local (3, 0.5, 0) give
    // (1, 0.5, 0), a gap of 2. A centre inside the box has no gap.
    const Vec3 nearest{std::fmax(-box.half.x, std::fmin(box.half.x, local.x)),
                       std::fmax(-box.half.y, std::fmin(box.half.y, local.y)),
                       std::fmax(-box.half.z, std::fmin(box.half.z, local.z))};
    const Vec3 gap = local - nearest;
    return gap.dot(gap) <= sphere.radius * sphere.radius;
}

bool overlaps(const Sphere3& a, const Sphere3& b) {
    const Vec3 d = b.centre - a.centre;
    const float reach = a.radius + b.radius;
    return d.dot(d) <= reach * reach;
}

std::optional<float> rayHit(const Box3& box, Vec3 origin, Vec3 direction) {
    const Quat toLocal = box.rotation.inverse();
    const Vec3 o = toLocal.rotate(origin - box.centre);
    const Vec3 d = toLocal.rotate(direction);
    float enter = -INFINITY, leave = INFINITY;
    for (int i = 0; i < 3; ++i) {
        const float oi = axis(o, i), di = axis(d, i), h = axis(box.half, i);
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, and otherwise they set no limit.
        if (std::fabs(di) < 1e-12f) {
            if (oi < -h || oi > h) return std::nullopt;
            continue;
        }
        float t0 = (-h - oi) / di, t1 = (h - oi) / di;
        if (t0 > t1) std::swap(t0, t1);
        // The ray is in the box while it is between all three pairs of faces. Spans 2..4 and 3..5
        // leave 3..4, so it enters at 3; spans 2..4 and 5..6 share nothing and miss.
        enter = std::fmax(enter, t0);
        leave = std::fmin(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    if (enter < 0) return std::nullopt;  // behind the origin, or the origin is inside
    return enter;
}

std::optional<float> rayHit(const Sphere3& sphere, Vec3 origin, Vec3 direction) {
    const Vec3 m = origin - sphere.centre;
    const float c = m.dot(m) - sphere.radius * sphere.radius;
    if (c < 0) return std::nullopt;  // the origin is inside
    const float b = m.dot(direction);
    if (b > 0) return std::nullopt;  // pointing away
    // The quadratic's leading term is left out because direction has unit length. Radius 1 with
    // its centre 5 ahead gives b = -5, c = 24, disc = 1 and a hit at 4.
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    return -b - std::sqrt(disc);
}

Bounds3 boundsOf(const Box3& box) {
    Vec3 u[3];
    axesOf(box.rotation, u);
    // Each world axis sums what the three turned half extents add to it: a box of half 1 turned 45
    // degrees about z reaches about 1.414 in x and y, and 1 in z.
    const Vec3 reach{
        std::fabs(u[0].x) * box.half.x + std::fabs(u[1].x) * box.half.y + std::fabs(u[2].x) * box.half.z,
        std::fabs(u[0].y) * box.half.x + std::fabs(u[1].y) * box.half.y + std::fabs(u[2].y) * box.half.z,
        std::fabs(u[0].z) * box.half.x + std::fabs(u[1].z) * box.half.y + std::fabs(u[2].z) * box.half.z};
    return {box.centre - reach, box.centre + reach};
}

Bounds3 boundsOf(const Sphere3& sphere) {
    const Vec3 r{sphere.radius, sphere.radius, sphere.radius};
    return {sphere.centre - r, sphere.centre + r};
}

}  // namespace eng
