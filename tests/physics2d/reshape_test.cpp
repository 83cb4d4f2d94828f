// A part of a body that changes size or place within it (a pulsing answer card on a moving train) takes its
// new shape without leaving and entering what it overlaps, and rounding in its pose changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/physics2d/physics_fixture.h"

namespace {

using namespace eng;
using physics_test::Heard;
using physics_test::Sim;
using Names = std::vector<std::string>;

bool picks(Sim& sim, Vec2 at, Node* n) {
    const auto all = sim.physics().pickAll(at);
    return std::find(all.begin(), all.end(), n) != all.end();
}

TEST(PhysicsReshape, PulsingPartFollowsItsSizeAndKeepsItsContact) {
    Sim sim;
    sim.physics().configure({.unitsPerMetre = 100, .gravity = {0, 0}});
    Node* zone = sim.node("Zone", {0, 0});
    zone->add<BoxCollider2D>(Vec2{100, 100})->setTrigger(true);
    Node* card = sim.node("Card", {0, 0});
    card->add<Body2D>()->setType(BodyType::Kinematic);
    Node* option = sim.node("Option", {10, 0}, card);
    option->add<BoxCollider2D>(Vec2{20, 20});
    Heard* heard = option->add<Heard>();

    for (int i = 0; i < 120; ++i) {
        card->setPosition({float(i) * 0.1f, 0, 0});                    // the card moves along
        option->setLocalScale({1 + 0.1f * std::sin(i * 0.3f), 1, 1});  // and pulses
        option->setPosition(option->position());                       // a script placing it in the world
        sim.frames(1);
    }
    EXPECT_EQ(heard->names(), Names{"enter:Zone"}) << "one overlap all along";

    option->setLocalScale({2, 1, 1});  // 40 wide about x = 10 past the card
    sim.frames(1);
    const float x = card->position().x;
    EXPECT_TRUE(picks(sim, {x + 28, 0}, option));
    option->setLocalScale({1, 1, 1});
    sim.frames(1);
    EXPECT_FALSE(picks(sim, {x + 28, 0}, option));
    EXPECT_TRUE(picks(sim, {x + 18, 0}, option));

    // Grown out of the zone's reach, and back: the overlap ends and starts again as the shape says.
    option->setLocalPosition({200, 0, 0});
    sim.frames(2);
    option->setLocalPosition({10, 0, 0});
    sim.frames(2);
    EXPECT_EQ(heard->names(), (Names{"enter:Zone", "exit:Zone", "enter:Zone"}));
}

}  // namespace
