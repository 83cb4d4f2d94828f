// The 3D layer: sheep moved into farms report enter and exit once each, and pointer rays find the nearest
// collider.

#include "platform/physics3d/physics3d.h"

#include <gtest/gtest.h>

#include "platform/physics3d/body3d.h"
#include "platform/physics3d/collider3d.h"
#include "tests/physics2d/physics_fixture.h"

namespace {

using namespace eng;
using physics_test::Heard;
using physics_test::Sim;
using Names = std::vector<std::string>;

Node* place(Sim& sim, const std::string& name, Vec3 at) {
    Node* n = sim.engine.createNode(name);
    n->setPosition(at);
    return n;
}

TEST(Physics3D, MovedBodyEntersAndLeavesTriggerBoxOnceEach) {
    Sim sim;
    Node* farm = place(sim, "Farm", {0, 0, 0});
    // The Vec3 is the full size, so the farm spans -2 to 2 in x and z. With its radius of 0.5 the
    // sheep overlaps it along x while its centre is nearer than 2.5.
    farm->add<BoxCollider3D>(Vec3{4, 2, 4})->setTrigger(true);
    Heard* farmHeard = farm->add<Heard>();
    Node* sheep = place(sim, "Sheep", {10, 0, 0});
    auto* body = sheep->add<Body3D>();
    sheep->add<SphereCollider3D>(0.5f);
    Heard* sheepHeard = sheep->add<Heard>();
    Node* fence = place(sim, "Fence", {0, 0, 0});  // solid, overlapping the farm: solids report nothing
    fence->add<BoxCollider3D>(Vec3{1, 1, 1});
    Heard* fenceHeard = fence->add<Heard>();
    // A second step would show an enter repeated for an overlap that merely lasts.
    sim.steps(2);
    // The fence already overlaps the farm (a trigger); that is reported once like any other overlap.
    ASSERT_EQ(farmHeard->names(), Names{"enter:Fence"});

    body->movePosition({1.5f, 0, 0});
    EXPECT_EQ(sheep->position(), (Vec3{10, 0, 0})) << "applied at the next step";
    sim.steps(1);
    EXPECT_EQ(sheep->position(), (Vec3{1.5f, 0, 0}));
    for (float x : {1.0f, 0.0f, -1.0f, 2.4f}) {  // wandering inside, grazing the edge at the end
        // At x = 2.4 the sheep still reaches in to 1.9, short of the farm's edge at 2, so no exit
        // may come yet.
        body->movePosition({x, 0, 1});
        sim.steps(2);
    }
    // The sheep's near side is now at 2.5, half a unit clear of the farm. The extra steps would
    // show a second exit.
    body->movePosition({3, 0, 0});
    sim.steps(3);
    EXPECT_EQ(sheepHeard->names(), (Names{"enter:Farm", "exit:Farm"}));
    EXPECT_EQ(farmHeard->names(), (Names{"enter:Fence", "enter:Sheep", "exit:Sheep"}));
    EXPECT_EQ(fenceHeard->names(), Names{"enter:Farm"});
}

TEST(Physics3D, TurnedBoxOnlyCoversItsOwnShape) {
    Sim sim;
    Node* pen = place(sim, "Pen", {0, 0, 0});
    pen->setLocalEulerAngles({0, 45, 0});
    pen->add<BoxCollider3D>(Vec3{2, 2, 2})->setTrigger(true);
    Heard* heard = pen->add<Heard>();
    // Seen from above, the turned pen covers |x| + |z| up to 1.41. The sheep's nearest corner
    // (1.1, 1.1) adds up to 2.2 and is outside, yet it lies within the pen's axis-aligned bounds,
    // which reach 1.41 on both axes.
    Node* sheep = place(sim, "Sheep", {1.2f, 0, 1.2f});  // inside the turned box's bounds, outside the box
    auto* body = sheep->add<Body3D>();
    sheep->add<BoxCollider3D>(Vec3{0.2f, 0.2f, 0.2f});
    sim.steps(1);
    EXPECT_TRUE(heard->events.empty());
    body->movePosition({1.3f, 0, 0});  // a corner of the pen points along x, reaching 1.41
    sim.steps(1);
    EXPECT_EQ(heard->names(), Names{"enter:Sheep"});
}

TEST(Physics3D, DisabledOrDestroyedColliderDropsItsOverlapsSilently) {
    Sim sim;
    Node* farm = place(sim, "Farm", {0, 0, 0});
    auto* area = farm->add<BoxCollider3D>(Vec3{4, 4, 4});
    area->setTrigger(true);
    Heard* farmHeard = farm->add<Heard>();
    Node* a = place(sim, "A", {0, 0, 0});
    a->add<SphereCollider3D>(0.5f);
    Node* b = place(sim, "B", {1, 0, 0});
    b->add<SphereCollider3D>(0.5f);
    sim.steps(1);
    ASSERT_EQ(farmHeard->names(), (Names{"enter:A", "enter:B"}));

    // One overlap ends because its node is destroyed, the other because the farm's own collider is
    // switched off. Neither may send an exit, and three steps give a late one time to appear.
    sim.engine.destroy(a);
    area->setEnabled(false);
    sim.steps(3);
    // Switching off forgot the overlap with B, so it is reported as new here, while A is gone for
    // good.
    area->setEnabled(true);
    sim.steps(1);
    EXPECT_EQ(farmHeard->names(), (Names{"enter:A", "enter:B", "enter:B"}));
}

struct Ray {
    const char* name;
    Vec3 origin, direction;
    float maxDistance;
    bool hitTriggers;
    const char* expected;  // null: no hit
    Vec3 point;
};

TEST(Physics3D, RayHitsTheNearestCollider) {
    Sim sim;
    place(sim, "Near", {0, 0, 0})->add<BoxCollider3D>(Vec3{2, 2, 2});
    place(sim, "Far", {0, 0, 5})->add<SphereCollider3D>(1.0f);
    // On the line of several rays but behind their start at z = -10, to catch a hit at a negative
    // distance.
    place(sim, "Behind", {0, 0, -20})->add<SphereCollider3D>(1.0f);
    place(sim, "Aside", {3, 0, 0})->add<BoxCollider3D>(Vec3{1, 1, 1}, Vec3{0, 0, -3});  // centre at z -3
    Node* glass = place(sim, "Glass", {0, 0, -4});
    glass->add<BoxCollider3D>(Vec3{10, 10, 0.5f})->setTrigger(true);
    Node* gone = place(sim, "Gone", {0, 0, -6});
    gone->add<SphereCollider3D>(0.5f);
    // Left in place, this sphere would be the first hit at z = -6.5. No step runs before the rays,
    // so the raycast must already know it is gone.
    sim.engine.destroy(gone);

    // Near's front face is 9 away from z = -10, so a limit of 8.5 falls short and 9.5 reaches it.
    // The slanted ray goes 4 along both x and z, from (-5, -4.5) to (-1, -0.5).
    const Ray rays[] = {
        {"nearest of a row", {0, 0, -10}, {0, 0, 1}, 100, false, "Near", {0, 0, -1}},
        {"trigger in front", {0, 0, -10}, {0, 0, 1}, 100, true, "Glass", {0, 0, -4.25f}},
        {"too short", {0, 0, -10}, {0, 0, 1}, 8.5f, false, nullptr, {}},
        {"length unnormalised", {0, 0, -10}, {0, 0, 7}, 9.5f, false, "Near", {0, 0, -1}},
        {"from inside the box", {0, 0, 0}, {0, 0, 1}, 100, false, "Far", {0, 0, 4}},
        {"offset centre", {3, 0, -10}, {0, 0, 1}, 100, false, "Aside", {3, 0, -3.5f}},
        {"slanted", {-5, 0, -4.5f}, {1, 0, 1}, 100, false, "Near", {-1, 0, -0.5f}},
        {"missing", {0, 6, -10}, {0, 0, 1}, 100, true, nullptr, {}},
    };
    const Physics3D& physics = sim.engine.system<Physics3D>();
    for (const Ray& r : rays) {
        // A hit that left the point unset would keep these values and fail the distance check.
        Vec3 point{99, 99, 99};
        Node* hit = physics.raycast(r.origin, r.direction, r.maxDistance, &point, r.hitTriggers);
        if (!r.expected) {
            EXPECT_EQ(hit, nullptr) << r.name;
            continue;
        }
        ASSERT_NE(hit, nullptr) << r.name;
        EXPECT_EQ(hit->name(), r.expected) << r.name;
        EXPECT_NEAR(distance(point, r.point), 0, 1e-4f) << r.name;
    }
}

}  // namespace
