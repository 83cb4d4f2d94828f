// The C++ harness plays the app the way scenario files do, and reports a step it cannot take as a test
// failure.

#include "tests/harness/harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/scenario/board_scene.h"

namespace eng::test {
namespace {

TEST(Harness, PlaysAndReadsTheBoard) {
    TestApp app(boardCatalogue());
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.scene(), "Board");
    EXPECT_EQ(app.text("Title"), "Hello there");
    EXPECT_EQ(app.fieldValue("Board.score"), Value(0));

    EXPECT_TRUE(app.tap("button:Board.Play"));
    EXPECT_EQ(app.fieldValue("Board.score"), Value(1));
    // The label sits two levels down, at Panel/Inner/Score: asking for the text of a node also
    // looks below it.
    EXPECT_EQ(app.text("Panel"), "1 points");
    EXPECT_EQ(app.newLogLines(), (std::vector<std::string>{"played 1"}));
    EXPECT_EQ(app.soundsStarted(), (std::vector<std::string>{"click"}));
    EXPECT_TRUE(app.playing("click"));
    // The first call handed over the started sounds and emptied the list, so nothing is left here,
    // although the clip itself was still playing.
    EXPECT_TRUE(app.soundsStarted().empty());

    EXPECT_TRUE(app.drag("Ball", "Goal"));
    EXPECT_NEAR(distance(app.node("Ball")->position(), app.node("Goal")->position()), 0, 0.05);

    // No button is bound to Web or Quit, so they are run by name on the node that holds the Board.
    app.engine().run(*app.node("@Board"), "Web");
    EXPECT_TRUE(app.urlOpened());
    EXPECT_FALSE(app.quitRequested());
    app.engine().run(*app.node("@Board"), "Quit");
    EXPECT_TRUE(app.quitRequested());

    EXPECT_TRUE(app.tap("Leave"));
    // No frames are stepped in between: the tap returns only when the scene change has taken
    // effect.
    EXPECT_EQ(app.scene(), "Second");
    EXPECT_EQ(app.node("Ball"), nullptr);
}

TEST(Harness, PressMoveReleaseIsNoClickButATapAtAPointIs) {
    TestApp app(boardCatalogue());
    ASSERT_TRUE(app.load("Board"));
    EXPECT_TRUE(app.press("Pick1"));
    EXPECT_TRUE(app.move("Pick2"));
    // The press began on Pick1 and ends on Pick2, so neither operation runs; a click would have
    // left 10 or 20.
    app.release();
    EXPECT_EQ(app.fieldValue("Board.score"), Value(0));
    // This is the centre of Pick2, 300 right of the middle (960 + 300), so Pick(2) sets the score
    // to 20.
    app.tapAt({1260, 540});
    EXPECT_EQ(app.fieldValue("Board.score"), Value(20));
    // The same at points: a press on Pick1 that moves off to Pick2 is no click either.
    EXPECT_TRUE(app.pressAt({660, 540}));
    EXPECT_TRUE(app.moveAt({1260, 540}));
    app.release();
    EXPECT_EQ(app.fieldValue("Board.score"), Value(20));
    // The screen place of Goal: x = 960 + 4 * 108 and y = 540 - 3 * 108.
    EXPECT_TRUE(app.dragTo("Ball", {1392, 216}));
    EXPECT_NEAR(app.node("Ball")->position().x, 4, 0.05);
}

TEST(Harness, WaitFollowsRealTimeInFrames) {
    TestApp app(boardCatalogue());
    ASSERT_TRUE(app.load("Board"));
    uint64_t frame = app.engine().time().frame();
    app.wait(1);
    EXPECT_EQ(app.engine().time().frame(), frame + 60);
    // At 60 frames a second this is 0.6 of a frame, yet one whole frame runs: a short wait still
    // moves the app on.
    app.wait(0.01);
    EXPECT_EQ(app.engine().time().frame(), frame + 61);
    app.frames(5);
    EXPECT_EQ(app.engine().time().frame(), frame + 66);
}

TEST(Harness, StepsThatCannotBeTakenFailTheTest) {
    TestApp app(boardCatalogue());
    ASSERT_TRUE(app.load("Board"));
    // Each failure is non-fatal and caught here, so one loaded app serves all the steps.
    EXPECT_NONFATAL_FAILURE(app.tap("Nobody"), "expected a node matching Nobody, found none");
    EXPECT_NONFATAL_FAILURE(app.tap("Offscreen"), "inside the view");
    EXPECT_NONFATAL_FAILURE(app.tap("@"), "bad node '@'");
    EXPECT_NONFATAL_FAILURE(app.load("Nowhere"), "found no such scene");
    EXPECT_NONFATAL_FAILURE(app.text("Ball"), "no label");
    EXPECT_NONFATAL_FAILURE(app.fieldValue("Board.target"), "plain value");
    EXPECT_NONFATAL_FAILURE(app.fieldValue("score"), "expected Class.field");
    // Absence is an answer, not a failure.
    EXPECT_EQ(app.node("Nobody"), nullptr);
    EXPECT_FALSE(app.active("Hidden"));
}

TEST(Harness, RealCatalogueOpensOnTheHomeScreen) {
    // Without an argument the harness takes the app's own catalogue instead of the board's.
    TestApp app;
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.scene(), "HomeScreen");
}

}  // namespace
}  // namespace eng::test
