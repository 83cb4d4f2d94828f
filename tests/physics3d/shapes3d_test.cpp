// The 3D overlap tests never miss a real overlap: random pairs of turned boxes and spheres are checked
// against points that lie in both shapes.

#include "platform/physics3d/shapes3d.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace eng;

bool inside(const Box3& b, Vec3 p) {
    Vec3 l = b.rotation.inverse().rotate(p - b.centre);
    return std::fabs(l.x) <= b.half.x && std::fabs(l.y) <= b.half.y && std::fabs(l.z) <= b.half.z;
}

bool inside(const Sphere3& s, Vec3 p) { return distance(p, s.centre) <= s.radius; }

TEST(PhysicsShapes3D, NoOverlapIsMissed) {
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> unit(-1, 1), size(0.1f, 1.5f), angle(0, 360);
    auto vec = [&](float s) { return Vec3{unit(gen) * s, unit(gen) * s, unit(gen) * s}; };
    auto box = [&] {
        return Box3{
            vec(2), Quat::euler(angle(gen), angle(gen), angle(gen)), {size(gen), size(gen), size(gen)}};
    };
    int boxPairs = 0, mixedPairs = 0;
    for (int i = 0; i < 3000; ++i) {
        const Box3 a = box(), b = box();
        const Sphere3 s{vec(2), size(gen)};
        bool boxesMeet = false, sphereMeets = false;
        for (int k = 0; k < 400; ++k) {
            const Vec3 p = a.centre + a.rotation.rotate(vec(1).scaled(a.half));
            boxesMeet = boxesMeet || inside(b, p);
            sphereMeets = sphereMeets || inside(s, p);
        }
        if (boxesMeet) {
            ++boxPairs;
            ASSERT_TRUE(overlaps(a, b)) << "pair " << i;
        }
        if (sphereMeets) {
            ++mixedPairs;
            ASSERT_TRUE(overlaps(a, s)) << "pair " << i;
        }
        // Bounds hold their shapes.
        const Bounds3 bounds = boundsOf(a);
        const Vec3 corner = a.centre + a.rotation.rotate(a.half * 0.999f);  // just inside
        EXPECT_TRUE(bounds.overlaps({corner, corner}));
    }
    EXPECT_GT(boxPairs, 300);  // the sample meets often enough to mean something
    EXPECT_GT(mixedPairs, 300);
}

struct Case {
    const char* name;
    Box3 a, b;
    bool overlap;
};

TEST(PhysicsShapes3D, SeparatedBoxesAreApart) {
    const Quat turned = Quat::euler(0, 45, 0);
    const Quat edgeOn = Quat::euler(45, 0, 0) * Quat::euler(0, 45, 0);
    // Two thin rods crossing at a skew, one along x and one along (0, 1, 1) turned about itself: only the
    // axis across both rods, (0, -1, 1), can part them, and their reach along it is 0.28.
    const Quat skew = Quat::axisAngle({1, 0, 0}, 45) * Quat::axisAngle({0, 1, 0}, 45);
    const Vec3 across = Vec3{0, -1, 1}.normalized();
    const Box3 rod{{0, 0, 0}, {}, {3, 0.1f, 0.1f}};
    const Case cases[] = {
        {"side by side", {{0, 0, 0}, {}, {1, 1, 1}}, {{2.1f, 0, 0}, {}, {1, 1, 1}}, false},
        {"touching faces", {{0, 0, 0}, {}, {1, 1, 1}}, {{2, 0, 0}, {}, {1, 1, 1}}, true},
        {"turned corner short", {{0, 0, 0}, turned, {1, 1, 1}}, {{2.5f, 0, 0}, {}, {1, 1, 1}}, false},
        {"turned corner in", {{0, 0, 0}, turned, {1, 1, 1}}, {{2.3f, 0, 0}, {}, {1, 1, 1}}, true},
        {"skew rods apart", rod, {across * 0.3f, skew, {0.1f, 3, 0.1f}}, false},
        {"skew rods crossing", rod, {across * 0.25f, skew, {0.1f, 3, 0.1f}}, true},
        {"same place", {{0, 0, 0}, edgeOn, {0.1f, 0.1f, 0.1f}}, {{0, 0, 0}, turned, {2, 2, 2}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(overlaps(c.a, c.b), c.overlap) << c.name;
        EXPECT_EQ(overlaps(c.b, c.a), c.overlap) << c.name;
    }
}

}  // namespace
