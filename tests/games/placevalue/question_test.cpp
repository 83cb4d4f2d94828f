// Targets and the three add buttons: the draw's range, building a number, the ninth-tap limit and the
// jars that fly and leave the shelf.

#include <gtest/gtest.h>

#include <string>

#include "games/placevalue/jar_places.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "tests/games/placevalue/pv_app.h"

namespace placevalue::test {
namespace {

// Draws 5000 targets from a fixed seed, so the run is repeatable, and checks both the limits and
// that the draws come close to them.
TEST(PvTarget, EveryTargetIsAThreeDigitNumberBelow999) {
    PvApp app;
    app.engine().random().seed(11);
    ASSERT_TRUE(app.load("PV2Game"));
    app.wait(2.0);
    GameController* gc = app.gc();
    // Both start outside the range on the far side, so the first draw replaces them.
    int lowest = 1000, highest = 0;
    for (int i = 0; i < 5000; ++i) {
        // Restart draws a new target and writes it on the board at once, which saves playing
        // through 5000 questions.
        gc->Restart();
        lowest = std::min(lowest, gc->num);
        highest = std::max(highest, gc->num);
        ASSERT_EQ(app.text("Board/Number"), std::to_string(gc->num));
    }
    EXPECT_GE(lowest, 100);
    EXPECT_LE(highest, 998);
    // With 899 possible values, the ten from 100 to 109 should come up about 55 times in 5000
    // draws, and so should the ten at the top.
    EXPECT_LT(lowest, 110) << "the low end is drawn";
    EXPECT_GT(highest, 988) << "the high end is drawn";
}

// The range is half open: 100 and 998 are accepted as rigged values, while 999 is turned down with
// an error.
TEST(PvTarget, TheDrawRefusesARigged999AndTakesBothEnds) {
    for (int ok : {100, 998}) {
        PvApp app;
        EXPECT_TRUE(app.openQuestion(ok)) << ok;
    }
    PvApp app;
    app.engine().random().rig({999});
    // Loading succeeds because the first draw comes only when the bear has arrived; the error is
    // thrown out of the wait below.
    ASSERT_TRUE(app.load("PV2Game"));
    try {
        app.wait(2.0);
        FAIL() << "999 was drawn";
    } catch (const eng::RigError& e) {
        EXPECT_EQ(std::string(e.what()), "rigged value 999 is outside the draw's range [100, 999)");
    }
}

// Checks the scene in its waiting state, again 0.05 s before the walk ends, and right at its end,
// when the buttons, the board and the timer all start together.
TEST(PvTarget, TheFirstQuestionOpensAfterTheBearsWalk) {
    PvApp app;
    app.engine().random().rig({345});
    ASSERT_TRUE(app.load("PV2Game"));
    GameController* gc = app.gc();
    EXPECT_TRUE(gc->animator->getBool("bearmove"));
    EXPECT_FALSE(app.active("ButtonCanvas"));
    EXPECT_FALSE(app.active("Board/NumText"));
    EXPECT_EQ(app.text("MainScore"), "0");
    EXPECT_EQ(app.text("timepoint"), "+3");
    EXPECT_TRUE(app.active("Life3"));
    app.wait(1.95);
    EXPECT_FALSE(gc->GameStarted);
    EXPECT_TRUE(gc->animator->getBool("bearmove"));
    app.wait(0.05);
    EXPECT_FALSE(gc->animator->getBool("bearmove"));
    EXPECT_TRUE(gc->GameStarted);
    EXPECT_TRUE(app.active("ButtonCanvas"));
    EXPECT_TRUE(app.active("Board/NumText"));
    EXPECT_EQ(app.text("Board/Number"), "345");
    EXPECT_EQ(app.text("Total"), "");
    for (const char* count : {"HundredsPlate", "TensPlate", "OnesPlate"}) EXPECT_EQ(app.text(count), "0");
    // The tolerance leaves room for the frame in which the question opens.
    EXPECT_NEAR(gc->TimeLeft, 35, 0.02) << "the timer starts from full";
}

// The tens are never tapped, and their plate must go on showing 0 while the total still reads 105.
TEST(PvTaps, ATargetWithAZeroIsBuiltWithoutThatPlace) {
    PvApp app;
    ASSERT_TRUE(app.openQuestion(105));
    app.build(1, 0, 5);
    EXPECT_EQ(app.text("Total"), "105");
    EXPECT_EQ(app.text("HundredsPlate"), "100");
    EXPECT_EQ(app.text("TensPlate"), "0");
    EXPECT_EQ(app.text("OnesPlate"), "5");
    app.submit();
    EXPECT_EQ(app.text("Board/Number"), "Correct");
    EXPECT_EQ(app.gc()->mainscore, 3);
}

// Follows a single tap through score, labels, sound, shelf and flying jar, then adds five more to
// see several jars in the air at once.
TEST(PvTaps, EachTapAddsItsPlaceDropsAJarAndTakesOneOffTheShelf) {
    PvApp app;
    ASSERT_TRUE(app.openQuestion(321));
    GameController* gc = app.gc();
    // Clears the sounds of loading, so that only the tap's own drop is left to find.
    app.soundsStarted();

    app.tap("button:GameController.tens");
    EXPECT_EQ(gc->Score, 10);
    EXPECT_EQ(app.text("Total"), "10");
    EXPECT_EQ(app.text("TensPlate"), "10");
    EXPECT_EQ(app.soundsStarted(), std::vector<std::string>{"drop"});
    // The shelf empties from jar 1 upwards.
    EXPECT_FALSE(gc->jar('T', 1)->activeSelf());
    EXPECT_TRUE(gc->jar('T', 2)->activeSelf());
    ASSERT_EQ(app.flyingJars("TenJar"), 1);
    eng::Node* copy = app.node("TenJar (copy)");
    EXPECT_NEAR(copy->position().x, kTenJarAt.x, 1e-4);
    EXPECT_NEAR(copy->position().y, kTenJarAt.y, 1e-4);
    // The copy is a root of the scene and hangs under no other node.
    EXPECT_EQ(copy->parent(), nullptr);

    // This adds 311 to the 10 already there. With the first tap that makes three hundred jars, two
    // ten jars and one ones jar, six in all.
    app.build(3, 1, 1);
    EXPECT_EQ(app.text("Total"), "321");
    EXPECT_EQ(app.flyingJars("HundredJar") + app.flyingJars("TenJar") + app.flyingJars("OneJar"), 6)
        << "all still in flight";
    app.wait(1.05);
    EXPECT_EQ(app.flyingJars("HundredJar") + app.flyingJars("TenJar") + app.flyingJars("OneJar"), 0)
        << "each jar takes itself away after a second";
    for (int k : {1, 2, 3}) EXPECT_FALSE(gc->jar('H', k)->activeSelf());
    EXPECT_TRUE(gc->jar('H', 4)->activeSelf());
}

// One add button with all that belongs to it: the count plate, the letter and step of its shelf,
// and the name of the jar it drops.
struct Place {
    const char* button;
    const char* plate;
    char shelf;
    int step;
    const char* jarName;
};

class PvTenthTap : public ::testing::TestWithParam<Place> {};

// Taps one button nine times, up to the limit, then a tenth time, and expects every visible and
// audible trace of the tenth to be missing.
TEST_P(PvTenthTap, AddsNothingPlaysNothingAndDropsNoJar) {
    const Place p = GetParam();
    PvApp app;
    // 998 is the largest target, and nine taps of a single place give 9, 90 or 900, so none of
    // them builds it.
    ASSERT_TRUE(app.openQuestion(999 - 1));
    GameController* gc = app.gc();
    const std::string button = std::string("button:GameController.") + p.button;
    for (int i = 0; i < 9; ++i) app.tap(button);
    EXPECT_EQ(gc->Score, 9 * p.step);
    EXPECT_EQ(app.text(p.plate), std::to_string(9 * p.step));
    for (int k = 1; k <= 9; ++k) EXPECT_FALSE(gc->jar(p.shelf, k)->activeSelf()) << k;
    // The nine jars need their second to disappear, and their drops are then cleared from the
    // list, so anything found afterwards would come from the tenth tap.
    app.wait(1.0);
    app.soundsStarted();

    app.tap(button);
    EXPECT_EQ(gc->Score, 9 * p.step);
    EXPECT_EQ(app.text("Total"), std::to_string(9 * p.step));
    EXPECT_EQ(app.text(p.plate), std::to_string(9 * p.step));
    EXPECT_TRUE(app.soundsStarted().empty());
    EXPECT_EQ(app.flyingJars(p.jarName), 0);
}

// The button's name becomes the end of each test's name, so a failure tells at once which place it
// was.
INSTANTIATE_TEST_SUITE_P(Places, PvTenthTap,
                         ::testing::Values(Place{"once", "OnesPlate", 'O', 1, "OneJar"},
                                           Place{"tens", "TensPlate", 'T', 10, "TenJar"},
                                           Place{"hundreds", "HundredsPlate", 'H', 100, "HundredJar"}),
                         [](const auto& info) { return std::string(info.param.button); });

// One ten too many makes 130 instead of 120. The game has only add buttons, so the child can do no
// more than submit it and lose a life.
TEST(PvTaps, AnOvershootCannotBeUndoneAndCountsAsWrong) {
    PvApp app;
    ASSERT_TRUE(app.openQuestion(120));
    app.build(1, 3, 0);
    EXPECT_EQ(app.text("Total"), "130");
    app.soundsStarted();
    app.submit();
    EXPECT_EQ(app.text("Board/Number"), "Wrong");
    EXPECT_FALSE(app.active("Board/NumText"));
    EXPECT_EQ(app.soundsStarted(), std::vector<std::string>{"wrong"});
    EXPECT_EQ(app.gc()->lives, 2);
    // The count of lives drops with the submit itself, and the icons are looked at one frame
    // later.
    app.frames(1);
    EXPECT_FALSE(app.active("Life3"));
    EXPECT_TRUE(app.active("Life2"));
}

// Looks just before and right at the 2 s mark: the outcome with the full pot must last until then,
// and everything from the last question must be cleared with the new one.
TEST(PvTaps, TheNextQuestionRefillsTheShelfAndClearsTheCounts) {
    PvApp app;
    ASSERT_TRUE(app.openQuestion(111));
    app.build(1, 1, 1);
    app.submit();
    app.engine().random().rig({222});
    app.wait(1.95);
    EXPECT_EQ(app.text("Board/Number"), "Correct");
    EXPECT_TRUE(app.active("PotFull"));
    app.wait(0.05);
    EXPECT_EQ(app.text("Board/Number"), "222");
    EXPECT_TRUE(app.active("PotEmpty"));
    EXPECT_FALSE(app.active("PotFull"));
    EXPECT_EQ(app.text("Total"), "");
    EXPECT_EQ(app.text("OnesPlate"), "0");
    GameController* gc = app.gc();
    for (char shelf : {'O', 'T', 'H'}) EXPECT_TRUE(gc->jar(shelf, 1)->activeSelf()) << shelf;
    // None of these goes below zero, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(gc->count_o + gc->count_t + gc->count_h + gc->Score, 0);
}

}  // namespace
}  // namespace placevalue::test
