// Node queries as scenario files and tests write them, against the board scene.

#include "platform/scenario/node_query.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/physics2d/collider2d.h"
#include "platform/physics3d/collider3d.h"
#include "platform/render/camera.h"
#include "tests/harness/harness.h"
#include "tests/scenario/board_scene.h"

namespace eng::test {
namespace {

// Loads a fresh board for each test, so a test may switch nodes off or move colliders without
// touching the others. A fatal failure in SetUp keeps the test body from running with a null
// board.
class NodeQueries : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(app.load("Board"));
        // The first Board found is the one on Canvas, which holds the references; the one on
        // Second has none. The pointer is good only while this scene stays loaded.
        board = app.engine().findBehaviour("Board")->node().get<Board>();
    }
    Node* crate(size_t i) { return board->items[i].get(); }
    TestApp app{boardCatalogue()};
    Board* board = nullptr;
};

TEST_F(NodeQueries, EachFormFindsItsNode) {
    struct Case {
        const char* query;
        std::function<Node*(NodeQueries&)> want;  // null: nothing found
    };
    // The table is written as functions of the fixture, so the wanted node is looked up when its
    // case runs. Only the pointer to the name is captured, which is enough for string literals.
    auto named = [](const char* name) {
        return [name](NodeQueries& t) { return t.app.engine().find(name); };
    };
    auto none = [](NodeQueries&) -> Node* { return nullptr; };
    // An index counts from 0 over the matches of the whole query, not over the children at the
    // last step. Crate/Lid[1] is therefore the lid of the second crate, although each crate has
    // just one lid. Without an index the first match is taken, and inactive nodes are not counted.
    const Case cases[] = {
        {"Ball", named("Ball")},
        {"Crate", [](NodeQueries& t) { return t.crate(0); }},
        {"Crate[1]", [](NodeQueries& t) { return t.crate(1); }},
        {"Crate[2]", none},
        {"Crate/Lid", [](NodeQueries& t) { return t.crate(0)->child(0); }},
        {"Crate/Lid[1]", [](NodeQueries& t) { return t.crate(1)->child(0); }},
        {"Canvas/Panel/Inner/Score", named("Score")},
        {"Panel/Score", none},            // later steps are children, not any descendant
        {"Inner/Score", named("Score")},  // the first step may be anywhere
        {"tag:Box", [](NodeQueries& t) { return t.crate(0); }},
        {"tag:Box[1]", [](NodeQueries& t) { return t.crate(1); }},
        {"tag:Box[2]", none},  // the third one is inactive
        {"Hidden", none},
        {"@Board", named("Canvas")},
        {"@Board[1]", named("Second")},
        {"@Board[2]", none},
        {"@Board.target", named("Ball")},
        {"@Board.items", [](NodeQueries& t) { return t.crate(0); }},
        {"@Board.items[1]", [](NodeQueries& t) { return t.crate(1); }},
        {"@Board.items[2]", none},
        {"@Board.title", named("Title")},  // a component's node
        {"@Board[1].target", none},        // refers to nothing
        {"@Board.score", none},            // not a reference
        {"@Board.nothing", none},
        {"@Nobody", none},
        {"button:Board.Play", named("Play")},
        {"button:Board.Pick", named("Pick1")},
        {"button:Board.Pick:2", named("Pick2")},
        {"button:Board.Pick:3", none},
        {"button:Board.Draw", none},
    };
    for (const Case& c : cases) {
        std::string error;
        auto q = parseNodeQuery(c.query, error);
        // Every query in the table is well formed; what fails to match must do so in findNode, not
        // in the parser.
        ASSERT_TRUE(q) << c.query << ": " << error;
        NodeLookup found = findNode(app.engine(), *q);
        Node* want = c.want(*this);
        EXPECT_EQ(found.node, want) << c.query;
        if (!want) {
            EXPECT_FALSE(found.problem.empty()) << c.query << " must say what was found instead";
        }
    }
}

TEST_F(NodeQueries, NotFoundSaysWhatWasFoundInstead) {
    struct Case {
        const char* query;
        const char* problem;
    };
    // Compared in full, since these texts end up in test failures. The text tells which part
    // failed: Crate[5] reports how many nodes matched, whereas @Board.items[4] reports the length
    // of the list.
    const Case cases[] = {
        {"Nobody", "none"},
        {"Crate[5]", "only 2 matches"},
        {"@Nobody", "no live Nobody"},
        {"@Board[3]", "no live Board[3]"},
        {"@Board.nothing", "Board has no field nothing"},
        {"@Board.score", "Board.score refers to no node"},
        {"@Board.target[0]", "Board.target is not a list"},
        {"@Board.items[4]", "Board.items has 2 elements"},
        {"@Board[1].target", "Board.target refers to nothing"},
        {"button:Board.Pick:3", "no active button bound to Board.Pick with 3"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto q = parseNodeQuery(c.query, error);
        ASSERT_TRUE(q) << error;
        EXPECT_EQ(findNode(app.engine(), *q).problem, c.problem) << c.query;
    }
}

TEST_F(NodeQueries, ReferenceToAnInactiveNodeIsNotFound) {
    // The reference itself stays set, so the answer must name the node and its state instead of
    // saying that it refers to nothing.
    board->target->setActive(false);
    std::string error;
    NodeLookup found = findNode(app.engine(), *parseNodeQuery("@Board.target", error));
    EXPECT_EQ(found.node, nullptr);
    EXPECT_EQ(found.problem, "'Ball', which is not active");
}

TEST_F(NodeQueries, ScreenPlaceOfUiWorldAndColliderNodes) {
    struct Case {
        const char* query;
        Vec2 place;
    };
    // UI places count from the middle of the view with y upwards, so Play at (0, 200) is at (960,
    // 540 + 200). World units are scaled first: half the height, 540 pixels, spans 5 units.
    const Case cases[] = {
        {"Play", {960, 740}},
        {"Pick2", {1260, 540}},
        {"Ball", {960 - 4 * 108, 540 - 3 * 108}},  // through the main camera, 108 pixels per unit
        {"Goal", {960 + 4 * 108, 540 - 3 * 108}},
    };
    for (const Case& c : cases) {
        std::string problem;
        auto p = screenPlace(app.engine(), *app.node(c.query), problem);
        ASSERT_TRUE(p) << c.query << ": " << problem;
        EXPECT_NEAR(p->x, c.place.x, 0.01) << c.query;
        EXPECT_NEAR(p->y, c.place.y, 0.01) << c.query;
    }
}

TEST_F(NodeQueries, ColliderCentreStandsForTheNode) {
    Node* ball = app.node("Ball");
    // The node stays at x = -4 while the collider's centre moves to x = -3, so the expected place
    // is 636 and not the node's own 528.
    ball->get<BoxCollider2D>()->setOffset({1, 0});
    std::string problem;
    auto p = screenPlace(app.engine(), *ball, problem);
    ASSERT_TRUE(p) << problem;
    EXPECT_NEAR(p->x, 960 - 3 * 108, 0.01);
}

TEST(ScreenPlace, ThroughAPerspectiveCameraFromA3DColliderCentre) {
    SceneCatalogue c;
    c.add("Room", [](Engine& e) {
        Camera* cam = makeMainCamera(e, 5);
        cam->orthographic = false;
        cam->fieldOfView = 60;
        Node* sheep = e.createNode("Sheep");
        // The node is left at the origin and only the collider is one unit to the right, so a
        // place taken from the node would give x = 960.
        sheep->add<SphereCollider3D>(0.5f, Vec3{1, 0, 0});
        // The camera is 10 units in front of the origin on the negative z side, so this node lies
        // 10 units behind it.
        e.createNode("Behind")->setPosition({0, 0, -20});
    });
    c.setBuildList({"Room"});
    TestApp app(c);
    ASSERT_TRUE(app.load("Room"));
    std::string problem;
    auto p = screenPlace(app.engine(), *app.node("Sheep"), problem);
    ASSERT_TRUE(p) << problem;
    // 10 units in front of the camera, half the view height spans 10 tan 30 units.
    EXPECT_NEAR(p->x, 960 + 540 / (10 * std::tan(30 * kDegToRad)), 0.05);
    EXPECT_NEAR(p->y, 540, 0.05);
    // Dividing by a negative depth would still yield coordinates, mirrored ones, so the depth has
    // to be tested before a place is given.
    EXPECT_FALSE(screenPlace(app.engine(), *app.node("Behind"), problem));
    EXPECT_EQ(problem, "'Behind' behind the camera");
    EXPECT_NONFATAL_FAILURE(app.tap("Behind"), "expected Behind on screen, found 'Behind' behind the camera");
}

}  // namespace
}  // namespace eng::test
