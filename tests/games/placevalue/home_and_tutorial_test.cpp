// The home scene's first-play rule and the tutorial's timeline.

#include <gtest/gtest.h>

#include <string>

#include "games/placevalue/jar_places.h"
#include "games/placevalue/scenes/scenes.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "tests/games/placevalue/pv_app.h"

namespace placevalue::test {
namespace {

// Goes through the home scene twice in one app. The preferences outlive the scene change, so the
// flag written by the first Play decides where the second one leads.
TEST(PvHome, TheFirstPlayShowsTheTutorialAndLaterPlaysGoStraightToPlay) {
    PvApp app;
    ASSERT_TRUE(app.load("TopicsScreen"));
    ASSERT_TRUE(app.tap("button:Menu.LoadLvlMenu:PV2Home"));
    EXPECT_EQ(app.scene(), "PV2Home");
    // The node tagged Music belongs to the hub's screens and must be gone once the game's home
    // scene is up.
    EXPECT_EQ(app.node("tag:Music"), nullptr);
    // The home scene logs the stored flag as it loads; with nothing stored it reads as 0.
    EXPECT_EQ(app.newLogLines().back(), "0");

    ASSERT_TRUE(app.tap("button:HoneController.PlayBut"));
    EXPECT_EQ(app.scene(), "PV2HowToPlay");
    // The default of -1 tells a missing entry apart from a stored 0, and the flag must already be
    // written when the tutorial opens.
    EXPECT_EQ(app.prefs().getInt("PlayedBefore", -1), 1);

    ASSERT_TRUE(app.load("PV2Home"));
    EXPECT_EQ(app.newLogLines().back(), "1");
    ASSERT_TRUE(app.tap("button:HoneController.PlayBut"));
    EXPECT_EQ(app.scene(), "PV2Game");
}

TEST(PvHome, AStoredFlagFromAnEarlierRunGoesStraightToPlay) {
    PvApp app;
    // Stored before the home scene loads, as it would be by an earlier run.
    app.prefs().setInt("PlayedBefore", 1);
    ASSERT_TRUE(app.load("PV2Home"));
    ASSERT_TRUE(app.tap("button:HoneController.PlayBut"));
    EXPECT_EQ(app.scene(), "PV2Game");
}

// Runs once without the flag and once with it. Comparing has() with the starting state shows that
// neither the button nor the whole tutorial adds or removes the entry.
TEST(PvHome, HowToPlayAlwaysOpensTheTutorialAndNeverWritesTheFlag) {
    for (bool before : {false, true}) {
        PvApp app;
        if (before) app.prefs().setInt("PlayedBefore", 1);
        ASSERT_TRUE(app.load("PV2Home"));
        ASSERT_TRUE(app.tap("button:HoneController.HowToPlayBut"));
        EXPECT_EQ(app.scene(), "PV2HowToPlay");
        // The tutorial hands over to play at 38.2 s, so 40 s reaches the play scene with a little
        // to spare.
        app.wait(40);
        EXPECT_EQ(app.scene(), "PV2Game") << "the tutorial ends in play";
        EXPECT_EQ(app.prefs().has("PlayedBefore"), before);
    }
}

// A stopped clock is what a pause or a game over leaves behind. The home scene must neither reset
// it nor depend on it: Exit still works at scale 0.
TEST(PvHome, ExitGoesHomeAndTheTimeScaleIsLeftAsFound) {
    PvApp app;
    ASSERT_TRUE(app.load("PV2Game"));
    app.engine().time().setScale(0);
    ASSERT_TRUE(app.load("PV2Home"));
    EXPECT_FLOAT_EQ(app.engine().time().scale(), 0);
    ASSERT_TRUE(app.tap("button:HoneController.ExitBut"));
    EXPECT_EQ(app.scene(), "HomeScreen");
    // The hub's music node is back once its home screen is loaded.
    EXPECT_NE(app.node("tag:Music"), nullptr);
}

// What the tutorial shows at a moment, as a child would see it.
struct Moment {
    double at;  // seconds after the scene started
    const char* words;
    int panel;  // 1, 2, 3 or 0 for none
    const char* ones;
    const char* tens;
    const char* hundreds;
    const char* total;
    // True means the full pot is shown and the empty one hidden; false means the reverse, and both
    // are checked.
    bool full;
};

// Steps through the table in order and compares the whole display at each row, so anything that
// appears too early or lingers too long shows up in a field that should not have changed.
TEST(PvTutorial, ItsTimelineFromHelloToPlay) {
    // Several changes have a row 0.05 s before them and one right on them, such as 1.95 and 2.0
    // for the greeting, which pins the moment from both sides. The lessons follow at 5.2, 8.2 and
    // 11.2, 3 s each, and the jars at 24.2, 26.2 and 29.2 build up 1, 11 and 111.
    const Moment moments[] = {
        {0.0, "", 0, "", "", "", "", false},
        {1.95, "", 0, "", "", "", "", false},
        {2.0, "Hello!", 0, "", "", "", "", false},
        {5.15, "Hello!", 0, "", "", "", "", false},
        {5.2, "Once", 1, "", "", "", "", false},
        {8.2, "Tens", 2, "", "", "", "", false},
        {11.2, "Hundreds", 3, "", "", "", "", false},
        {14.15, "Hundreds", 3, "", "", "", "", false},
        {14.2, "", 0, "", "", "", "", false},
        {18.2, "111", 0, "", "", "", "", false},
        {24.2, "111", 0, "1", "", "", "1", false},
        {26.2, "111", 0, "1", "10", "", "11", false},
        {29.2, "111", 0, "1", "10", "100", "111", false},
        {33.15, "111", 0, "1", "10", "100", "111", false},
        {33.2, "Correct", 0, "1", "10", "100", "111", true},
        {38.15, "Correct", 0, "1", "10", "100", "111", true},
    };
    PvApp app;
    ASSERT_TRUE(app.load("PV2HowToPlay"));
    EXPECT_TRUE(app.engine().device().screenKeptAwake());
    EXPECT_EQ(app.newLogLines().back(), "Start");
    // The controller belongs to this scene, so the pointer is good only until play begins.
    PlayController* pc = app.tutorial();
    EXPECT_TRUE(pc->animator1->getBool("bearmove"));
    double now = 0;
    for (const Moment& m : moments) {
        // Only the difference to the last row is waited, for example 0.05 s from 1.95 to 2.0, so
        // the rows have to stay in rising order of time.
        app.wait(m.at - now);
        now = m.at;
        SCOPED_TRACE("at " + std::to_string(m.at) + " s");
        // This stops the test if the scene has changed, because the reads through pc below would
        // then touch a controller that is gone.
        ASSERT_EQ(app.scene(), "PV2HowToPlay");
        EXPECT_EQ(pc->txt->text, m.words);
        EXPECT_EQ(pc->Panel1->activeSelf(), m.panel == 1);
        EXPECT_EQ(pc->Panel2->activeSelf(), m.panel == 2);
        EXPECT_EQ(pc->Panel3->activeSelf(), m.panel == 3);
        EXPECT_EQ(pc->Scoretxt1->text, m.ones);
        EXPECT_EQ(pc->Scoretxt2->text, m.tens);
        EXPECT_EQ(pc->Scoretxt3->text, m.hundreds);
        EXPECT_EQ(pc->Total->text, m.total);
        EXPECT_EQ(pc->PotFull->activeSelf(), m.full);
        EXPECT_EQ(pc->PotEmpty->activeSelf(), !m.full);
        // The bear walks until the greeting at 2.0 s, so that row already expects false.
        EXPECT_EQ(pc->animator1->getBool("bearmove"), m.at < 2.0);
    }
    // From the last row at 38.15 s this reaches 38.2 s, when play opens.
    app.wait(0.05);
    EXPECT_EQ(app.scene(), "PV2Game");
    EXPECT_FLOAT_EQ(app.engine().time().scale(), 1);
}

// Checks each drop at three moments: 0.05 s before it, at it and 1 s after it, expecting none, one
// and none in the air.
TEST(PvTutorial, EachPlaceDropsOneJarAtThePlayScenesPointForASecond) {
    struct Drop {
        double at;
        const char* name;
        eng::Vec3 where;
    };
    // The times are those at which the counts change in the timeline, and the places are the same
    // constants the play scene's taps are checked against.
    const Drop drops[] = {
        {24.2, "OneJar", kOneJarAt}, {26.2, "TenJar", kTenJarAt}, {29.2, "HundredJar", kHundredJarAt}};
    PvApp app;
    ASSERT_TRUE(app.load("PV2HowToPlay"));
    double now = 0;
    for (const Drop& d : drops) {
        // The clock already stands 1 s past the previous drop. For the ten jar that leaves 26.2 -
        // 0.05 - 25.2 = 0.95 s to wait.
        app.wait(d.at - 0.05 - now);
        EXPECT_EQ(app.flyingJars(d.name), 0) << d.name;
        app.wait(0.05);
        ASSERT_EQ(app.flyingJars(d.name), 1) << d.name;
        eng::Node* copy = app.node(std::string(d.name) + " (copy)");
        EXPECT_NEAR(copy->position().x, d.where.x, 1e-4);
        EXPECT_NEAR(copy->position().y, d.where.y, 1e-4);
        app.wait(1.0);
        EXPECT_EQ(app.flyingJars(d.name), 0) << d.name;
        // The two short waits have brought the clock to one second after the drop. This works
        // because the drops lie at least 2 s apart.
        now = d.at + 1.0;
    }
}

// At 6 s the first lesson is on screen with the rest of the timeline still queued. Skipping leaves
// at once and does not store the first-play flag.
TEST(PvTutorial, SkipStartsPlayAtOnce) {
    PvApp app;
    ASSERT_TRUE(app.load("PV2HowToPlay"));
    app.wait(6);
    ASSERT_TRUE(app.tap("button:PlayController.SkipBut"));
    EXPECT_EQ(app.scene(), "PV2Game");
    EXPECT_FALSE(app.prefs().has("PlayedBefore"));
}

// With the scale left at 0 the queued steps would never come due, so the greeting at 2 s proves
// that the clock really runs again.
TEST(PvTutorial, ItStartsWithTimeRunningWhateverPlayLeft) {
    PvApp app;
    app.engine().time().setScale(0);
    ASSERT_TRUE(app.load("PV2HowToPlay"));
    EXPECT_FLOAT_EQ(app.engine().time().scale(), 1);
    app.wait(2.0);
    EXPECT_EQ(app.tutorial()->txt->text, "Hello!");
}

// Swaps the play scene for variants with another maxTime, first to see bad values refused and then
// to see how the bar behaves when the timer is shorter than 35 s.
TEST(PvScene, ATimeOfZeroOrLessIsRefusedAndALongerOneStartsWithAFullBar) {
    for (float bad : {0.0f, -5.0f}) {
        eng::SceneCatalogue c = pvCatalogue();
        // Adding under the same name takes the place of the normal play scene in this catalogue.
        // The lambda copies the bad value, so it does not depend on the loop variable when the
        // scene is built.
        c.add("PV2Game", [bad](eng::Engine& e) { buildGameScene(e, {.maxTime = bad}); });
        PvApp app(std::move(c));
        // The scene is loaded directly on the engine so that the exception from building it
        // reaches the test.
        EXPECT_THROW(app.engine().loadNow("PV2Game"), std::invalid_argument) << bad;
    }
    eng::SceneCatalogue c = pvCatalogue();
    c.add("PV2Game", [](eng::Engine& e) { buildGameScene(e, {.maxTime = 20}); });
    PvApp app(std::move(c));
    app.engine().random().rig({432});
    ASSERT_TRUE(app.load("PV2Game"));
    // Before the first question 35 s over 20 s would be 1.75, and the fill is held at 1.
    EXPECT_FLOAT_EQ(app.gc()->TimerBar->fillAmount, 1) << "35 s of a 20 s timer is a full bar, not more";
    // This wait covers the bear's walk and opens the question with its full 20 s. Ten seconds
    // later half is left, a fill of 0.5, and 10 s lies in the lowest bonus band.
    app.wait(2.0);
    app.wait(10.0);
    EXPECT_NEAR(app.gc()->TimerBar->fillAmount, 0.5f, 0.01f);
    EXPECT_EQ(app.text("timepoint"), "+1");
}

}  // namespace
}  // namespace placevalue::test
