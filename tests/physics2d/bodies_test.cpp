// How 2D bodies and their nodes follow each other, in the scene's units.

#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "tests/physics2d/physics_fixture.h"

namespace {

using namespace eng;
using physics_test::Heard;
using physics_test::Sim;
using Names = std::vector<std::string>;

// Slides its node right by a fixed step every frame, as a drag would.
struct Slide : Script<Slide> {
    float step = 6;
    static void describe(Describe<Slide>& d) { d.name("Slide"); }
    // The step ignores the frame's length, so a node's place depends only on the count of frames:
    // 30 frames at 6 put it at 180.
    void update(float) override { node().translate({step, 0, 0}); }
};

TEST(PhysicsBodies, KinematicBodyFollowsItsNodeMovedByScript) {
    Sim sim;
    sim.physics().configure({.unitsPerMetre = 100});
    Node* slot = sim.node("Slot", {300, 0});
    // With no Body2D on it or above it, the slot is a collider that stays put. It spans x
    // 280..320, so the piece, 10 to each side of its centre, first touches it at x = 270.
    slot->add<BoxCollider2D>(Vec2{40, 40})->setTrigger(true);
    Heard* slotHeard = slot->add<Heard>();
    Node* ball = sim.node("Ball", {400, 0});  // in the piece's way, past the slot
    ball->add<Body2D>()->setGravityScale(0);
    ball->add<CircleCollider2D>(10.0f);

    Node* piece = sim.node("Piece", {0, 0});
    piece->add<Body2D>(BodyType::Kinematic);
    piece->add<BoxCollider2D>(Vec2{20, 20});
    piece->add<Slide>();
    Heard* pieceHeard = piece->add<Heard>();

    sim.frames(30);
    // The script's positions stand exactly: the world never writes back a body it did not move.
    EXPECT_EQ(piece->position(), (Vec3{180, 0, 0}));
    // The query shape has followed the node and now spans x 170..190. Its front edge is still 90
    // short of the slot, so the slot has heard nothing yet.
    EXPECT_EQ(sim.physics().pick({180, 0}), piece);
    EXPECT_EQ(sim.physics().pick({20, 0}), nullptr);
    EXPECT_TRUE(slotHeard->events.empty());

    sim.frames(20);  // reaches the slot at x = 300 - 30
    EXPECT_EQ(slotHeard->names(), Names{"enter:Piece"});
    EXPECT_EQ(pieceHeard->names(), Names{"enter:Slot"});
    // 270 / 6 is 45 frames to touch, and one more for the world to notice: 46 / 60 s, give or take
    // a frame and a half.
    EXPECT_NEAR(slotHeard->events[0].time, (270.0 / 6 + 1) / 60, 1.5 / 60);

    // A dynamic body in its way is pushed, not passed through.
    sim.frames(20);
    // After 70 frames the piece is at x = 420 with its front face at 430. The ball started at 400
    // without gravity, so it can only be beyond 430 if the piece carried it along.
    EXPECT_GT(ball->position().x, piece->position().x + 10);
}

TEST(PhysicsBodies, InactiveNodesBodyIsLeftOut) {
    Sim sim;
    Node* shelf = sim.node("Shelf", {0, 0});
    // The floor is a child, so switching off the shelf alone must take the floor's collider out as
    // well.
    Node* floor = sim.node("Floor", {0, 0}, shelf);
    floor->add<BoxCollider2D>(Vec2{10, 1});
    Heard* floorHeard = floor->add<Heard>();
    Node* ball = sim.node("Ball", {0, 1.2f});
    ball->add<Body2D>();
    ball->add<CircleCollider2D>(0.5f);
    Node* held = sim.node("Held", {5, 5});
    held->add<Body2D>();
    held->add<CircleCollider2D>(0.5f);

    shelf->setActive(false);
    held->setActive(false);
    // No frame has run since the shelf went inactive, so queries must see the change at once. The
    // point is at x = 4 because the ball's path runs along x = 0 and could answer in the floor's
    // place below.
    EXPECT_EQ(sim.physics().pick({4, 0}), nullptr);
    sim.frames(30);
    // Half a second of free fall is about 1.23, just enough to carry the ball from 1.2 to below 0.
    // On an active floor, whose top is at 0.5, it would rest at 1.0.
    EXPECT_LT(ball->position().y, 0) << "fell through the inactive floor";
    EXPECT_TRUE(floorHeard->events.empty());
    EXPECT_EQ(held->position(), (Vec3{5, 5, 0})) << "an inactive body does not fall";

    shelf->setActive(true);
    held->setActive(true);
    EXPECT_EQ(sim.physics().pick({4, 0}), floor);
    sim.frames(30);
    // Once active again it falls from 5 for half a second, to about 3.8.
    EXPECT_LT(held->position().y, 4);
}

TEST(PhysicsBodies, DestroyedNodeLeavesTheWorldAtOnce) {
    Sim sim;
    Node* floor = sim.node("Floor", {0, 0});
    floor->add<BoxCollider2D>(Vec2{10, 1});
    Node* ball = sim.node("Ball", {0, 0.6f});
    ball->add<Body2D>();
    ball->add<CircleCollider2D>(0.1f);
    sim.frames(30);
    ASSERT_NEAR(ball->position().y, 0.6f, 0.02f);

    sim.engine.destroy(floor);
    EXPECT_EQ(sim.physics().pick({0, 0}), nullptr);
    // Counted after destroy() on purpose: the floor no longer answers queries or holds the ball,
    // but its body stays in the count until the frame ends. That is why the count drops by one
    // only after the next frame.
    const size_t before = sim.physics().bodyCount();
    sim.frames(1, 0.1);  // five steps before the floor is freed at the end of the frame
    // Five steps of 0.02 s are 0.1 s of fall, about 0.05, which takes the ball from 0.6 to roughly
    // 0.55. Had the floor held it until the end of the frame, it would still be at 0.6.
    EXPECT_LT(ball->position().y, 0.57f);
    EXPECT_EQ(sim.physics().bodyCount(), before - 1);
}

class PhysicsUnits : public testing::TestWithParam<float> {};

TEST_P(PhysicsUnits, VelocitiesImpulsesAndGravityAreInSceneUnits) {
    const float upm = GetParam();
    Sim sim;
    sim.physics().configure({.unitsPerMetre = upm});
    Node* puck = sim.node("Puck", {0, 0});
    auto* body = puck->add<Body2D>();
    body->setGravityScale(0);
    body->setMass(2);
    puck->add<BoxCollider2D>(Vec2{upm, upm});  // 1 m square whatever the units: mass stays 2 kg
    body->addImpulse({4 * upm, 0});            // 2 m/s
    // Read before any step runs: an impulse changes the velocity at once. At 100 units per metre,
    // 400 / 2 kg gives 200 units a second.
    EXPECT_NEAR(body->velocity().x, 2 * upm, 1e-3 * upm);
    sim.steps(25);
    // 25 steps of 0.02 s at 2 m/s make 1 m.
    EXPECT_NEAR(puck->position().x, 1.0f * upm, 1e-3 * upm);

    Node* drop = sim.node("Drop", {0, 10 * upm});
    drop->add<Body2D>();
    sim.steps(50);  // 1 s of free fall: 4.9 m
    // The margin of 0.1 m is for stepping error: adding gravity to the velocity before each move
    // would give 5.003 m in 50 steps instead of 4.905. The velocity has no such error, so its
    // margin is tighter.
    EXPECT_NEAR(drop->position().y, 10 * upm - 4.905f * upm, 0.1f * upm);
    EXPECT_NEAR(drop->get<Body2D>()->velocity().y, -9.81f * upm, 0.01f * upm);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsUnits, testing::Values(1.0f, 100.0f));

TEST(PhysicsBodies, TorqueSpinsUnlessRotationIsFixed) {
    Sim sim;
    for (bool fixed : {false, true}) {
        // The two wheels share a world, and 10 units between centres keeps their circles of radius
        // 1 from touching.
        Node* wheel = sim.node(fixed ? "Fixed" : "Free", {fixed ? 10.0f : 0.0f, 0});
        auto* body = wheel->add<Body2D>();
        body->setGravityScale(0);
        body->setFixedRotation(fixed);
        wheel->add<CircleCollider2D>(1.0f);
        body->addTorqueImpulse(1);
    }
    sim.steps(10);
    EXPECT_GT(sim.engine.find("Free")->get<Body2D>()->angularVelocity(), 10);
    // Ten steps are 0.2 s, and a spin above 10 a second turns the wheel by about 2 in that time.
    EXPECT_GT(sim.engine.find("Free")->get<Body2D>()->angle(), 1);
    EXPECT_EQ(sim.engine.find("Fixed")->get<Body2D>()->angle(), 0);
}

TEST(PhysicsBodies, CopiesOfATemplateEachGetTheirOwnBody) {
    Sim sim;
    Node* floor = sim.node("Floor", {0, 0});
    floor->add<BoxCollider2D>(Vec2{100, 1});
    Node* prefab = sim.engine.createTemplate("Ball");
    prefab->add<Body2D>();
    prefab->add<CircleCollider2D>(0.5f);
    prefab->add<Heard>();
    Node* a = sim.engine.instantiate(*prefab, Vec3{-5, 3, 0}, Quat{});
    Node* b = sim.engine.instantiate(*prefab, Vec3{5, 6, 0}, Quat{});
    sim.frames(120);
    // The floor's top is at 0.5 and the radius is 0.5, so both balls come to rest at 1.0 although
    // they start at different heights.
    EXPECT_NEAR(a->position().y, 1.0f, 0.05f);
    EXPECT_NEAR(b->position().y, 1.0f, 0.05f);
    EXPECT_EQ(a->get<Heard>()->names(), Names{"hit:Floor"});
    EXPECT_EQ(prefab->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(prefab->get<Body2D>()->inWorld());
    // The floor and the two copies. The template's own body stays out of the world, so it neither
    // counts nor falls.
    EXPECT_EQ(sim.physics().bodyCount(), 3u);
}

TEST(PhysicsBodies, SceneLoadFreesBodiesAndRestoresDefaults) {
    Sim sim;
    int builds = 0;
    sim.catalogue.add("pile", [&](Engine& e) {
        ++builds;
        e.system<Physics2D>().configure({.unitsPerMetre = 50});
        for (int i = 0; i < 5; ++i) {
            Node* n = e.createNode("Ball");
            n->setPosition({float(i) * 60, 0, 0});
            n->add<Body2D>();
            n->add<CircleCollider2D>(20.0f);
        }
    });
    sim.catalogue.add("empty", [](Engine&) {});
    sim.catalogue.setBuildList({"pile", "empty"});
    ASSERT_TRUE(sim.engine.loadNow("pile"));
    sim.frames(3);
    EXPECT_EQ(sim.physics().bodyCount(), 5u);
    ASSERT_TRUE(sim.engine.loadNow("pile"));
    // Five and not ten: loading the same scene again frees the old bodies before loadNow()
    // returns, with no frame needed.
    EXPECT_EQ(sim.physics().bodyCount(), 5u);
    ASSERT_TRUE(sim.engine.loadNow("empty"));
    EXPECT_EQ(sim.physics().bodyCount(), 0u);
    // The empty scene configures nothing, so the 50 set by the pile must not outlive it. A scene
    // that needs other units has to set them in its own builder.
    EXPECT_EQ(sim.physics().unitsPerMetre(), 1);
    EXPECT_EQ(builds, 2);
}

}  // namespace
