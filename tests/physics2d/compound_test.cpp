// Colliders on child nodes join the nearest ancestor's body: a train of several parts moves as one.

#include <gtest/gtest.h>

#include "tests/physics2d/physics_fixture.h"

namespace {

using namespace eng;
using physics_test::Heard;
using physics_test::Sim;
using Names = std::vector<std::string>;

// A train: a dynamic body on the root with a locomotive collider, and two wagons as children, the second
// turned and scaled. `bodyFirst` says whether the body exists before the wagons' colliders or after them.
struct Train {
    Node* root;
    Node* wagon1;
    Node* wagon2;
    Train(Sim& sim, bool bodyFirst) {
        root = sim.node("Train", {0, 200});
        if (bodyFirst) root->add<Body2D>();
        root->add<BoxCollider2D>(Vec2{40, 20});
        wagon1 = sim.node("Wagon1", {-50, 200}, root);
        wagon1->add<BoxCollider2D>(Vec2{40, 20});
        wagon2 = sim.node("Wagon2", {-100, 200}, root);
        wagon2->setLocalEulerAngles({0, 0, 90});
        wagon2->setLocalScale({0.5f, 2, 1});
        wagon2->add<BoxCollider2D>(Vec2{20, 20}, Vec2{0, 2});  // 10 wide, 40 tall once scaled, centre 4 up
        if (!bodyFirst) root->add<Body2D>();
    }
};

TEST(PhysicsCompound, ChildCollidersJoinTheAncestorsBodyAndMoveAsOne) {
    for (bool bodyFirst : {true, false}) {
        SCOPED_TRACE(bodyFirst ? "body first" : "body last");
        Sim sim;
        sim.physics().configure({.unitsPerMetre = 100});
        Node* ground = sim.node("Ground", {0, 0});
        ground->add<BoxCollider2D>(Vec2{2000, 20});
        Train train(sim, bodyFirst);
        EXPECT_EQ(sim.physics().bodyCount(), 2u) << "the ground and the train";
        for (Node* part : {train.root, train.wagon1, train.wagon2})
            EXPECT_EQ(part->get<Collider2D>()->bodyNode(), train.root) << part->name();

        ASSERT_TRUE(sim.runUntil([&] { return false; }, 2.0) == false);
        // Resting on the ground as one rigid piece, level on its three supports.
        EXPECT_NEAR(train.root->position().y, 20, 2);
        EXPECT_NEAR(wrapDegrees(train.root->eulerAngles().z), 0, 0.5);
        EXPECT_NEAR(train.wagon1->position().x - train.root->position().x, -50, 0.1);
        EXPECT_NEAR(train.wagon2->position().y - train.root->position().y, 0, 0.5);

        // Each part is picked as itself, with its turn, scale and offset taken into its shape: wagon 2 is
        // 40 long along x (turned a quarter) and its centre sits 4 to the left (its local up is -x).
        const Vec3 w2 = train.wagon2->position();
        EXPECT_EQ(sim.physics().pick({w2.x - 4 - 18, w2.y}), train.wagon2);
        EXPECT_EQ(sim.physics().pick({w2.x - 4 + 18, w2.y}), train.wagon2);
        EXPECT_EQ(sim.physics().pick({w2.x - 4, w2.y + 8}), nullptr);
        EXPECT_EQ(sim.physics().pick(train.wagon1->position().xy()), train.wagon1);
    }
}

TEST(PhysicsCompound, PartsEventsReachThePartAndTheBodysNode) {
    Sim sim;
    sim.physics().configure({.unitsPerMetre = 100, .gravity = {0, 0}});
    Node* gate = sim.node("Gate", {-200, 200});
    gate->add<BoxCollider2D>(Vec2{10, 100})->setTrigger(true);
    Train train(sim, true);
    Heard* trainHeard = train.root->add<Heard>();
    Heard* wagonHeard = train.wagon2->add<Heard>();
    Heard* gateHeard = gate->add<Heard>();
    train.root->get<Body2D>()->setVelocity({-200, 0});
    sim.frames(30);  // the last wagon's front (x -124) reaches the gate's edge after about 0.36 s
    EXPECT_EQ(wagonHeard->names(), Names{"enter:Gate"});
    EXPECT_EQ(trainHeard->names(), Names{"enter:Gate"});
    EXPECT_EQ(gateHeard->names(), Names{"enter:Wagon2"}) << "the other side names the part";
}

TEST(PhysicsCompound, RemovingTheBodyGivesThePartsBodiesOfTheirOwn) {
    Sim sim;
    Train train(sim, true);
    EXPECT_EQ(sim.physics().bodyCount(), 1u);
    sim.engine.destroy(train.root->get<Body2D>());
    sim.frames(1);
    EXPECT_EQ(sim.physics().bodyCount(), 3u);
    EXPECT_EQ(train.wagon1->get<Collider2D>()->bodyNode(), train.wagon1);
    EXPECT_EQ(sim.physics().pick(train.wagon1->position().xy()), train.wagon1);

    // A nested body is nearer than the root's: its subtree stays its own.
    train.root->add<Body2D>();
    train.wagon1->add<Body2D>();
    Node* hook = sim.node("Hook", {-60, 200}, train.wagon1);
    hook->add<CircleCollider2D>(2.0f);
    EXPECT_EQ(hook->get<Collider2D>()->bodyNode(), train.wagon1);
    EXPECT_EQ(train.wagon2->get<Collider2D>()->bodyNode(), train.root);
    EXPECT_EQ(sim.physics().bodyCount(), 2u);
}

}  // namespace
