// The scrolling backgrounds: the loop of level 1 and the leapfrog of the train level, which is chosen by the
// scene's name.

#include <gtest/gtest.h>

#include <string>

#include "games/fractions/bg_movement_script.h"
#include "games/fractions/train_controller_script.h"
#include "tests/games/fractions/fractions_app.h"

namespace {

using eng::test::TestApp;
using fractions::BgMovementScript;
using fractions::TrainControllerScript;

TEST(BgMovementLoop, ScrollsLeftAndJumpsBackOncePastItsLimit) {
    TestApp app(fractions::test::catalogue());
    ASSERT_TRUE(app.load("EQFr1"));
    eng::Node* bg = app.node("Background");
    auto* scroll = bg->get<BgMovementScript>();
    const float start = scroll->initPos.x;
    const float step = scroll->speed / 60;
    float last = bg->localPosition().x;
    int jumps = 0;
    for (int f = 0; f < 60 * 80; ++f) {
        app.frames(1);
        float x = bg->localPosition().x;
        if (x > last) {
            ++jumps;
            // It jumps on the first frame below the limit, then moves on from where it began.
            EXPECT_LT(last, scroll->maxValue);
            EXPECT_GE(last, scroll->maxValue - step - 1e-3f);
            EXPECT_NEAR(x, start - step, 1e-3f);
        } else {
            EXPECT_NEAR(x, last - step, 1e-3f);
        }
        last = x;
    }
    EXPECT_EQ(jumps, 2);  // 80 s at 60 units a second over a 2048-unit loop
}

// Two backgrounds of the train level with their six question places, and a stand-in question. The
// backgrounds start at x = `bg1At` and 2042, scrolling at `speed`. The controller's set-up places three
// questions on the first and waits for play; `play` runs the game at normal speed.
eng::SceneCatalogue trainScene(const std::string& name, float bg1At, float speed) {
    eng::SceneCatalogue c;
    c.add(name, [=](eng::Engine& e) {
        auto* tc = e.createNode("TrainController")->add<TrainControllerScript>();
        tc->fractionwalls.emplace_back(e.createTemplate("Question"));
        eng::Node* bgs[2];
        for (int i = 0; i < 2; ++i) {
            bgs[i] = e.createNode(i == 0 ? "Bg1" : "Bg2");
            bgs[i]->setLocalPosition({i == 0 ? bg1At : 2042.0f, 7, 3});
            tc->backgrounds.emplace_back(bgs[i]);
            for (int p = 0; p < 3; ++p) {
                eng::Node* place = e.createNode("Place " + std::to_string(i * 3 + p), bgs[i]);
                place->setLocalPosition({float(p) * 500, 0, 0});
                tc->positions.emplace_back(place);
            }
        }
        eng::Node* bridge1 = e.createNode("Bridge on 1", bgs[0]);
        eng::Node* bridge2 = e.createNode("Bridge on 2", bgs[1]);
        for (eng::Node* bg : bgs) {
            auto* s = bg->add<BgMovementScript>();
            s->speed = speed;
            s->bg1 = bgs[0];
            s->bg2 = bgs[1];
            s->gapsBg1 = {bridge1};
            s->gapsBg2 = {bridge2};
        }
    });
    c.setBuildList({name});
    return c;
}

void play(TestApp& app) { app.engine().time().setScale(1); }

// Questions standing at places first to last - 1.
size_t questions(int first, int last) {
    size_t n = 0;
    for (int i = first; i < last; ++i)
        n += TrainControllerScript::instance->positions[size_t(i)]->childCount();
    return n;
}

class BgMovementLeapfrog : public ::testing::TestWithParam<std::string> {};

TEST_P(BgMovementLeapfrog, EachBackgroundInTheWindowPlacesTheOtherAfterIt) {
    TestApp app(trainScene(GetParam(), -1050, 0));
    ASSERT_TRUE(app.load(GetParam()));
    play(app);
    eng::Node* bg1 = app.node("Bg1");
    eng::Node* bg2 = app.node("Bg2");

    // bg1 in the window: bg2 goes 3042 after it, keeping its height and depth, with three new questions and
    // its bridges taken away.
    EXPECT_EQ(app.newLogLines(), std::vector<std::string>{"counter increased"});
    EXPECT_TRUE(TrainControllerScript::instance->isIncreased);
    EXPECT_EQ(bg2->localPosition(), (eng::Vec3{-1050 + 3042, 7, 3}));
    EXPECT_EQ(questions(3, 6), 3u);
    EXPECT_EQ(questions(0, 3), 3u);  // the set-up's
    EXPECT_FALSE(app.active("Bridge on 2"));
    EXPECT_TRUE(app.active("Bridge on 1"));

    // For 3 s the guard holds: bg2 in the window changes nothing.
    bg1->setLocalPosition({0, 7, 3});
    bg2->setLocalPosition({-1049, 7, 3});
    app.wait(2.9);
    EXPECT_TRUE(app.newLogLines().empty());
    EXPECT_EQ(questions(0, 3), 3u);
    EXPECT_EQ(bg1->localPosition().x, 0);

    // Then bg2 in the window places bg1 3040 (not 3042) after it.
    app.wait(0.2);
    EXPECT_EQ(app.newLogLines(), std::vector<std::string>{"counter increased"});
    EXPECT_EQ(bg1->localPosition(), (eng::Vec3{-1049 + 3040, 7, 3}));
    EXPECT_EQ(questions(0, 3), 6u);
    EXPECT_EQ(questions(3, 6), 3u);
    EXPECT_FALSE(app.active("Bridge on 1"));
}

// Both backgrounds' scripts test the window every frame, and it is several frames wide: one step all the
// same.
TEST_P(BgMovementLeapfrog, APassThroughTheWindowStepsOnce) {
    TestApp app(trainScene(GetParam(), -1040, 60));
    ASSERT_TRUE(app.load(GetParam()));
    play(app);
    app.wait(5);  // on past the window and the guard's 3 s
    EXPECT_EQ(app.newLogLines(), std::vector<std::string>{"counter increased"});
    EXPECT_EQ(questions(3, 6), 3u);
}

// A long frame, or a high time scale, can carry a background over the whole window: it steps on the first
// frame past it, once.
TEST_P(BgMovementLeapfrog, AFrameThatCrossesTheWholeWindowStepsOncePastIt) {
    TestApp app(trainScene(GetParam(), -1045, 600));
    ASSERT_TRUE(app.load(GetParam()));
    play(app);
    // bg1's own script sees -1045, above the window, and moves it to -1055; bg2's script, later in the
    // same frame, sees it past the window and takes the step; then bg2 moves on by its own 10.
    app.frames(1);
    EXPECT_EQ(app.newLogLines(), std::vector<std::string>{"counter increased"});
    EXPECT_EQ(app.node("Bg2")->localPosition().x, -1055 + 3042 - 10);
    EXPECT_EQ(questions(3, 6), 3u);
    app.wait(5);  // far past the window, the guard long over: no second step this pass
    EXPECT_TRUE(app.newLogLines().empty());
    EXPECT_EQ(questions(3, 6), 3u);
}

// Past the window while the other background's guard holds: the step comes as the guard ends.
TEST_P(BgMovementLeapfrog, AStepHeldByTheGuardComesWhenItEnds) {
    TestApp app(trainScene(GetParam(), -1045, 600));
    ASSERT_TRUE(app.load(GetParam()));
    play(app);
    TrainControllerScript::instance->isIncreased = true;
    app.frames(3);
    EXPECT_TRUE(app.newLogLines().empty());
    TrainControllerScript::instance->isIncreased = false;
    app.frames(1);
    EXPECT_EQ(app.newLogLines(), std::vector<std::string>{"counter increased"});
    EXPECT_EQ(questions(3, 6), 3u);
}

// A background that starts beyond the window has had its pass: it waits to be placed after the other.
TEST_P(BgMovementLeapfrog, ABackgroundStartingPastTheWindowWaitsForItsNextPass) {
    TestApp app(trainScene(GetParam(), -4000, 60));
    ASSERT_TRUE(app.load(GetParam()));
    play(app);
    app.wait(1);
    EXPECT_TRUE(app.newLogLines().empty());
    EXPECT_EQ(questions(3, 6), 0u);
}

INSTANTIATE_TEST_SUITE_P(SceneNames, BgMovementLeapfrog, ::testing::Values("EQFr2", "Stage2"));

TEST(BgMovementLoop, AnyOtherSceneLoopsInsteadOfLeapfrogging) {
    TestApp app(trainScene("EQFr1", -1000, 60));
    ASSERT_TRUE(app.load("EQFr1"));
    play(app);
    app.frames(60);
    EXPECT_FALSE(TrainControllerScript::instance->isIncreased);
    EXPECT_EQ(questions(3, 6), 0u);
    // With maxValue 0, the one left of it goes back to where it began every frame; the other scrolls on.
    EXPECT_NEAR(app.node("Bg1")->localPosition().x, -1001, 1e-3);
    EXPECT_NEAR(app.node("Bg2")->localPosition().x, 2042 - 60, 1e-3);
}

}  // namespace
