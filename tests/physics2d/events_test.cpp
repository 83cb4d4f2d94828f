// Contact and trigger events of the 2D world: when they come, to whom, and that handlers may destroy or
// deactivate what they like.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/physics2d/physics_fixture.h"

namespace {

using namespace eng;
using physics_test::Heard;
using physics_test::Sim;
using Names = std::vector<std::string>;

struct Zone {
    Node* node;
    Heard* heard;
};

Zone makeZone(Sim& sim, Vec2 at, Vec2 size, const std::string& name = "Zone") {
    Node* n = sim.node(name, at);
    n->add<BoxCollider2D>(size)->setTrigger(true);
    return {n, n->add<Heard>()};
}

// A body that stays where it is put: no gravity, no velocity.
Zone makeMover(Sim& sim, BodyType type, Vec2 at, const std::string& name = "Mover") {
    Node* n = sim.node(name, at);
    n->add<Body2D>(type)->setGravityScale(0);
    n->add<CircleCollider2D>(10.0f);
    return {n, n->add<Heard>()};
}

class PhysicsTriggerOnce : public testing::TestWithParam<BodyType> {};

TEST_P(PhysicsTriggerOnce, EnterOncePerOverlapAndAgainAfterLeaving) {
    Sim sim;
    sim.physics().configure({.unitsPerMetre = 100});
    Zone zone = makeZone(sim, {0, 0}, {100, 100});
    Zone mover = makeMover(sim, GetParam(), {300, 0});
    sim.steps(3);
    EXPECT_TRUE(zone.heard->events.empty());

    mover.node->setPosition({0, 0, 0});
    sim.steps(1);
    EXPECT_EQ(zone.heard->names(), Names{"enter:Mover"});
    EXPECT_EQ(mover.heard->names(), Names{"enter:Zone"});

    // Moving about inside is one overlap.
    for (int i = 0; i < 20; ++i) {
        mover.node->setPosition({float(i % 5) * 5, 0, 0});
        sim.steps(1);
    }
    mover.node->setPosition({300, 0, 0});
    sim.steps(2);
    mover.node->setPosition({20, 20, 0});
    sim.steps(2);
    EXPECT_EQ(zone.heard->names(), (Names{"enter:Mover", "exit:Mover", "enter:Mover"}));
    EXPECT_EQ(mover.heard->names(), (Names{"enter:Zone", "exit:Zone", "enter:Zone"}));
}

// The world pairs dynamic bodies itself; kinematic ones meet static triggers through our own test.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsTriggerOnce, testing::Values(BodyType::Dynamic, BodyType::Kinematic),
                         [](const auto& info) {
                             return std::string(info.param == BodyType::Dynamic ? "Dynamic" : "Kinematic");
                         });

TEST(PhysicsEvents, CircleFallsAtGravityScaleThreeBouncesAndLandsInTrigger) {
    Sim sim;
    const float upm = 100, g = 9.81f * 3;
    sim.physics().configure(
        {.unitsPerMetre = upm, .gravity = {0, -9.81f}, .restitution = 0, .friction = 0.4f});

    Node* floor = sim.node("Floor", {0, 0});
    floor->add<BoxCollider2D>(Vec2{2000, 40})->setFriction(0.0f);  // top at y = 20
    Heard* floorHeard = floor->add<Heard>();
    Zone basket = makeZone(sim, {120, 45}, {50, 30}, "Basket");  // x 95..145, y 30..60

    Node* ball = sim.node("Ball", {0, 500});
    auto* body = ball->add<Body2D>();
    body->setGravityScale(3);
    body->setVelocity({100, 0});
    ball->add<CircleCollider2D>(20.0f)->setRestitution(0.5f);
    Heard* ballHeard = ball->add<Heard>();

    ASSERT_TRUE(sim.runUntil([&] { return basket.heard->count("enter:Ball") > 0; }, 3));
    ASSERT_EQ(ballHeard->names(), (Names{"hit:Floor", "enter:Basket"}));
    EXPECT_EQ(floorHeard->names(), Names{"hit:Ball"});
    EXPECT_EQ(basket.heard->names(), Names{"enter:Ball"});

    // Free fall of 4.6 m: 0.56 s at scale 3, 0.97 s at scale 1.
    const double fall = std::sqrt(2 * 4.6 / g);
    EXPECT_NEAR(ballHeard->events[0].time, fall, 0.03);
    const Contact& hit = ballHeard->contacts[0];
    EXPECT_LT(hit.normal.y, -0.99f);                          // from the ball towards the floor
    EXPECT_NEAR(hit.relativeVelocity.y, g * fall * upm, 60);  // the floor comes up at the ball
    EXPECT_GT(floorHeard->contacts[0].normal.y, 0.99f);

    // Half the impact speed back up, then down until the ball's edge reaches the basket's top (0.4 m above
    // the ball's lowest point).
    const double up = 0.5 * g * fall;
    const double flight = (up + std::sqrt(up * up - 2 * g * 0.4)) / g;
    EXPECT_NEAR(basket.heard->events[0].time, fall + flight, 0.04);
    EXPECT_NEAR(ball->position().x, 100 * basket.heard->events[0].time, 3);  // no friction on the floor
}

TEST(PhysicsEvents, DisabledColliderStopsItsEvents) {
    Sim sim;
    Zone zone = makeZone(sim, {0, 0}, {10, 10});
    Zone mover = makeMover(sim, BodyType::Dynamic, {0, 0});
    mover.node->get<CircleCollider2D>()->setRadius(1);
    sim.steps(1);
    ASSERT_EQ(zone.heard->names(), Names{"enter:Mover"});

    zone.node->get<BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(sim.physics().pick({0, 0}), mover.node);
    for (float x : {30.0f, 0.0f, 30.0f, 1.0f}) {
        mover.node->setPosition({x, 0, 0});
        sim.steps(2);
    }
    EXPECT_EQ(zone.heard->names(), Names{"enter:Mover"});
    EXPECT_EQ(mover.heard->names(), Names{"enter:Zone"});

    // Back on while overlapping: a new overlap.
    zone.node->get<BoxCollider2D>()->setEnabled(true);
    sim.steps(2);
    EXPECT_EQ(zone.heard->names(), (Names{"enter:Mover", "enter:Mover"}));

    // The mover's own collider off: nothing leaves either.
    mover.node->get<CircleCollider2D>()->setEnabled(false);
    mover.node->setPosition({30, 0, 0});
    sim.steps(2);
    EXPECT_EQ(zone.heard->count("exit:Mover"), 0);
}

TEST(PhysicsEvents, DisabledListenerHearsNothingButTheOthersDo) {
    Sim sim;
    Zone zone = makeZone(sim, {0, 0}, {10, 10});
    Heard* second = zone.node->add<Heard>();
    zone.heard->setEnabled(false);
    makeMover(sim, BodyType::Dynamic, {0, 0});
    sim.steps(1);
    EXPECT_TRUE(zone.heard->events.empty());
    EXPECT_EQ(second->names(), Names{"enter:Mover"});
}

// What a handler does when the ball first touches the floor, in a frame of five fixed steps.
enum class Act { DestroySelf, DestroyOther, DestroyBoth, DeactivateSelf, DeactivateOther };

std::string nameOf(const testing::TestParamInfo<Act>& info) {
    const char* names[] = {"DestroySelf", "DestroyOther", "DestroyBoth", "DeactivateSelf", "DeactivateOther"};
    return names[int(info.param)];
}

class PhysicsHandlerActs : public testing::TestWithParam<Act> {};

TEST_P(PhysicsHandlerActs, DestroyingOrDeactivatingInsideHandlerIsSafe) {
    Sim sim;
    sim.physics().configure({.unitsPerMetre = 100});
    Node* floor = sim.node("Floor", {0, 0});
    floor->add<BoxCollider2D>(Vec2{400, 40});
    Heard* floorHeard = floor->add<Heard>();
    Heard* floorSecond = floor->add<Heard>();
    Node* ball = sim.node("Ball", {0, 45});
    ball->add<Body2D>()->setVelocity({0, -500});
    ball->add<CircleCollider2D>(20.0f);
    Heard* ballHeard = ball->add<Heard>();
    Zone zone = makeZone(sim, {0, 0}, {400, 200});  // both are in it: more pairs to deliver after the act

    const Act act = GetParam();
    floorHeard->then = [&](Heard& self, const Contact& c) {
        Engine& e = self.engine();
        Node* other = c.other;
        switch (act) {
            case Act::DestroySelf:
                e.destroy(&self.node());
                break;
            case Act::DestroyOther:
                e.destroy(other);
                break;
            case Act::DestroyBoth:
                e.destroy(&self.node());
                e.destroy(other);
                break;
            case Act::DeactivateSelf:
                self.node().setActive(false);
                break;
            case Act::DeactivateOther:
                other->setActive(false);
                break;
        }
        self.then = nullptr;
    };
    sim.frames(1, 0.1);
    sim.frames(10, 0.1);

    const bool floorGone = act == Act::DestroySelf || act == Act::DestroyBoth || act == Act::DeactivateSelf;
    const bool ballGone = act != Act::DestroySelf && act != Act::DeactivateSelf;
    const bool freed = act != Act::DeactivateSelf && act != Act::DeactivateOther;
    if (!freed) {
        // Still in memory to look at: the floor heard the hit once, and its second listener only if the
        // floor was still active after the first one acted.
        EXPECT_EQ(floorHeard->count("hit:Ball"), 1);
        EXPECT_EQ(floorSecond->count("hit:Ball"), floorGone ? 0 : 1);
    }
    if (!ballGone) {
        EXPECT_LT(ball->position().y, -300) << "the ball fell through where the floor was";
        EXPECT_EQ(ballHeard->count("hit:Floor"), 1);
    }
    if (!floorGone) {
        EXPECT_EQ(floorSecond->count("hit:Ball"), 1);
        EXPECT_EQ(sim.physics().pick({0, 45}), zone.node);
    }
    // A body that leaves the world drops its overlaps silently; one that falls out of the zone leaves it.
    EXPECT_EQ(zone.heard->count("exit:Ball"), ballGone ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsHandlerActs,
                         testing::Values(Act::DestroySelf, Act::DestroyOther, Act::DestroyBoth,
                                         Act::DeactivateSelf, Act::DeactivateOther),
                         nameOf);

TEST(PhysicsEvents, TriggerDestroyedByItsFirstEnterHearsNoMore) {
    Sim sim;
    Zone zone = makeZone(sim, {0, 0}, {100, 100});
    int zoneHeard = 0;  // the zone's recorder is freed with it
    zone.heard->then = [&](Heard& self, const Contact&) {
        ++zoneHeard;
        self.engine().destroy(&self.node());
    };
    std::vector<Heard*> movers;
    for (int i = 0; i < 3; ++i)
        movers.push_back(
            makeMover(sim, BodyType::Dynamic, {float(i) * 30 - 30, 0}, std::string(1, char('A' + i))).heard);
    sim.frames(3, 0.1);
    EXPECT_EQ(zoneHeard, 1);
    // The pairs of that step were real: the movers still hear their enters.
    for (Heard* m : movers) EXPECT_EQ(m->names(), Names{"enter:Zone"});
}

}  // namespace
