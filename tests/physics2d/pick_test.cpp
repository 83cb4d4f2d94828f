// Point queries for the pointer: which collider is under a point, and which of several is on top.

#include <gtest/gtest.h>

#include "tests/physics2d/physics_fixture.h"

namespace {

using namespace eng;
using physics_test::Sim;

TEST(PhysicsPick, NearestZThenLastCreatedIsOnTop) {
    Sim sim;
    Node* back = sim.node("Back", {0, 0});
    back->add<BoxCollider2D>(Vec2{100, 100});
    Node* front = sim.node("Front", {10, 0});
    front->add<CircleCollider2D>(30.0f)->setTrigger(true);  // triggers are picked too
    Node* far = sim.node("Far", {0, 0});
    far->setPosition({0, 0, 5});
    far->add<BoxCollider2D>(Vec2{100, 100});
    far->add<CircleCollider2D>(5.0f);  // two colliders, one node in the answer

    // A smaller z is nearer. Front and Back share z = 0, so Front wins as the later one, while Far
    // comes last although it was created after both.
    EXPECT_EQ(sim.physics().pickAll({0, 0}), (std::vector<Node*>{front, back, far}));
    // From Front's centre this point is 35 across and 45 up, about 57 away and well outside its
    // radius of 30.
    EXPECT_EQ(sim.physics().pickAll({45, 45}), (std::vector<Node*>{back, far}));
    // Moving Back nearer outweighs Front's later creation, and the next query sees it without a
    // frame in between.
    back->setPosition({0, 0, -1});
    EXPECT_EQ(sim.physics().pick({0, 0}), back);
    EXPECT_EQ(sim.physics().pick({200, 0}), nullptr);
}

struct Probe {
    Vec2 point;
    bool inside;
};

TEST(PhysicsPick, ShapesFollowTheNodesScaleRotationAndOffset) {
    Sim sim;
    Node* holder = sim.node("Holder", {100, 0});
    holder->setLocalScale({2, 1, 1});
    Node* box = sim.node("Box", {100, 0}, holder);
    box->setLocalScale({1, 3, 1});
    // The holder doubles x, so the width becomes 20 and the offset 10, which puts the centre at x
    // = 110. The box's own scale makes the height 30.
    box->add<BoxCollider2D>(Vec2{10, 10}, Vec2{5, 0});  // world: x 100..120, y -15..15
    Node* diamond = sim.node("Diamond", {0, 100});
    diamond->setLocalEulerAngles({0, 0, 45});
    // Turned by 45 degrees, its corners reach 7.07 along the axes, so 6.5 is inside. The point 4.5
    // across and 4.5 up would be inside the unturned square but is outside this one.
    diamond->add<BoxCollider2D>(Vec2{10, 10});
    Node* disc = sim.node("Disc", {0, -100});
    disc->setLocalScale({1, 2, 1});
    // The radius is 10 * 2 = 20 in both directions, so 19 to the side is a hit even though the x
    // scale is 1.
    disc->add<CircleCollider2D>(10.0f);  // grows with the larger axis

    const Probe probes[] = {
        {{101, 14}, true},  {{119, 0}, true},    {{99, 0}, false},    {{121, 0}, false},
        {{110, 16}, false}, {{0, 106.5f}, true}, {{6.5f, 100}, true}, {{4.5f, 104.5f}, false},
        {{0, -81}, true},   {{19, -100}, true},  {{21, -100}, false},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(sim.physics().pick(p.point) != nullptr, p.inside) << p.point.x << ", " << p.point.y;

    // A changed scale counts at once.
    holder->setLocalScale({1, 1, 1});
    EXPECT_EQ(sim.physics().pick({119, 0}), nullptr);
    // With the holder at scale 1 the box spans x 100..110. Its own y scale of 3 still holds, so a
    // height of 14 is inside.
    EXPECT_EQ(sim.physics().pick({109, 14}), box);
}

TEST(PhysicsPick, LeavesOutDisabledInactiveDestroyedAndUnsimulated) {
    Sim sim;
    auto make = [&](const char* name) {
        Node* n = sim.node(name, {0, 0});
        // Each node has a body of its own so that setSimulated() can take one out without touching
        // the others.
        n->add<Body2D>(BodyType::Kinematic);
        n->add<BoxCollider2D>(Vec2{10, 10});
        return n;
    };
    Node* disabled = make("Disabled");
    Node* inactive = make("Inactive");
    Node* destroyed = make("Destroyed");
    Node* unsimulated = make("Unsimulated");
    Node* shown = make("Shown");
    disabled->get<BoxCollider2D>()->setEnabled(false);
    inactive->setActive(false);
    sim.engine.destroy(destroyed);
    unsimulated->get<Body2D>()->setSimulated(false);
    EXPECT_EQ(sim.physics().pickAll({0, 0}), std::vector<Node*>{shown});
    unsimulated->get<Body2D>()->setSimulated(true);
    disabled->get<BoxCollider2D>()->setEnabled(true);
    // The order follows creation, not the return to the world: Disabled came back last and is
    // still at the bottom. Destroyed stays out even though no frame has run to free it.
    EXPECT_EQ(sim.physics().pickAll({0, 0}), (std::vector<Node*>{shown, unsimulated, disabled}));
}

}  // namespace
