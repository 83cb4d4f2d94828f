// What a landing does: a right box, a wrong box, a bounce on the walls, and the clearing that follows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics2d/body2d.h"
#include "platform/ui/image.h"
#include "tests/games/multiplication/mul_app.h"

namespace multiplication::test {
namespace {

eng::Color colourOf(eng::Node* box) { return box->get<eng::ui::Image>()->color; }

// Counts one name only, so other sounds started in the same stretch do not disturb a check.
int count(const std::vector<std::string>& v, const std::string& what) {
    return int(std::count(v.begin(), v.end(), what));
}

TEST(MulLanding, ARightLandingScoresAndFillsTheSlotsOneByOne) {
    MulApp app;
    // The first number is one less than the value, so 2 asks about a 3, and the first in the list
    // is the right multiplier itself. With no order of places given, the right box stands at place
    // 0.
    app.rigQuestion(2, {3, 0, 0});  // value 3, right multiplier 3: three copies of a 3 make 9
    ASSERT_TRUE(app.play());
    MulControllerScriptLvl2* cs = app.controller();
    eng::Node* box = cs->currentOptions[0];
    eng::Node* landed = app.character();
    app.soundsStarted();

    app.dropInto(0);
    // Taken once the drop has ended in a landing; the times below are measured from here.
    const double landing = app.engine().time().now();
    // Steps single frames up to a time since the landing. Aiming at fixed times keeps frame
    // rounding from adding up over many waits, and the tiny margin avoids an extra frame when the
    // clock falls a hair short. It only goes forward, so the times must be in rising order.
    auto at = [&](double t) {
        while (app.engine().time().now() < landing + t - 1e-6) app.frames(1);
    };
    EXPECT_EQ(app.text("@MulScoreManagerLvl2.Scoretext"), "1");
    EXPECT_EQ(cs->currHitObj.get(), box);
    ASSERT_EQ(cs->spawnedGameobjects.size(), 3u);
    EXPECT_EQ(count(app.soundsStarted(), "correct"), 1);
    EXPECT_EQ(landed->child(0)->activeSelf(), false) << "the landed character's label goes";
    EXPECT_NEAR(landed->eulerAngles().z, 90, 0.01);
    // With its body out of the simulation, neither gravity nor a further contact can move the
    // landed character.
    EXPECT_FALSE(landed->get<eng::Body2D>()->simulated());
    for (auto& copy : cs->spawnedGameobjects) {
        EXPECT_EQ(copy->name(), "3 (copy)");
        EXPECT_FALSE(copy->child(1)->activeSelf()) << "no aim on a copy";
        EXPECT_TRUE(copy->child(0)->activeSelf()) << "each copy shows its value";
    }
    auto inSlot = [&](int i) {
        return eng::distance(cs->spawnedGameobjects[size_t(i)]->position(),
                             cs->answerTargetpos[size_t(i)]->position()) < 0.5f;
    };

    // Copy i is sent off at 0.3 s × i, its slot shown at once, and it sits there 0.4 s later.
    at(0.35);
    EXPECT_TRUE(app.slotShown(0));
    EXPECT_TRUE(app.slotShown(1));
    EXPECT_FALSE(app.slotShown(2));
    // A copy becomes a child of its slot when it sets off, before it gets there.
    EXPECT_EQ(cs->spawnedGameobjects[1]->parent(), cs->answerTargetpos[1].get());
    EXPECT_FALSE(inSlot(0)) << "still on its way";
    at(0.45);
    EXPECT_TRUE(inSlot(0));
    // The last of three copies leaves at 0.6 s and needs 0.4 s, so all sit by 1.0 s.
    at(1.05);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(app.slotShown(i) && inSlot(i)) << "copy " << i;
    for (int i = 3; i < 7; ++i) EXPECT_FALSE(app.slotShown(i));
    at(2.0);
    EXPECT_EQ(colourOf(box), (eng::Color{0, 1, 0, 1})) << "green 2 s after the landing";

    // From 3 s they leave for the final spot, 0.1 s apart, and at 3.8 s the next question comes.
    at(2.95);
    EXPECT_TRUE(app.slotShown(0) && inSlot(0));
    // Copies leave at 3.0, 3.1 and 3.2 s, so at 3.15 s two slots are empty and the third is still
    // shown.
    at(3.15);
    EXPECT_FALSE(app.slotShown(0));
    EXPECT_FALSE(app.slotShown(1));
    EXPECT_TRUE(app.slotShown(2));
    at(3.75);
    eng::Node* finalSpot = cs->finalPos->parent();
    for (auto& copy : cs->spawnedGameobjects) {
        EXPECT_EQ(copy->parent(), finalSpot);
        EXPECT_LT(eng::distance(copy->position(), finalSpot->position()), 0.5f);
    }
    EXPECT_EQ(app.character(), landed);
    at(3.8);
    EXPECT_NE(app.character(), landed);
    // The copies go together with the old question, so none of them can be left over in the next
    // one's slots.
    EXPECT_TRUE(cs->spawnedGameobjects.empty());
    EXPECT_EQ(cs->currentOptions.size(), 3u);
    EXPECT_FALSE(cs->isForceApplied);
    EXPECT_EQ(app.text("@MulScoreManagerLvl2.Scoretext"), "1");
    EXPECT_EQ(count(app.soundsStarted(), "instruction"), 0)
        << "the voice-over is for the first question only";
}

TEST(MulLanding, TheNextQuestionComesAtThreePointEightSeconds) {
    MulApp app;
    ASSERT_TRUE(app.play());
    eng::Node* landed = app.character();
    // The same timing has to hold after a wrong landing, where no copies need to travel.
    app.dropInto(app.wrongPlace());
    app.wait(3.75);
    EXPECT_EQ(app.character(), landed);
    EXPECT_EQ(app.controller()->currentOptions.size(), 3u);
    app.wait(0.1);
    EXPECT_NE(app.character(), landed);
    // Each question has exactly one box tagged as right; a second would mean that old boxes had
    // stayed behind.
    EXPECT_EQ(app.engine().findAllWithTag("correct").size(), 1u) << "the old boxes are gone";
}

TEST(MulLanding, ZeroIsTheRightMultiplierWithNoCopies) {
    MulApp app;
    // The third argument orders the places. With 2 in front, the right answer goes to the last box
    // and not the first.
    app.rigQuestion(4, {0, 0, 0}, {2, 1, 0});  // value 5, right answer 0, standing in the last place
    ASSERT_TRUE(app.play());
    MulControllerScriptLvl2* cs = app.controller();
    EXPECT_EQ(cs->correctNo, 0);
    EXPECT_EQ(app.text("@MulControllerScriptLvl2.ResultText"), "0");
    EXPECT_EQ(app.boxLabel(2), "0");
    EXPECT_EQ(app.rightPlace(), 2);

    app.dropInto(2);
    EXPECT_EQ(app.text("@MulScoreManagerLvl2.Scoretext"), "1");
    EXPECT_TRUE(cs->spawnedGameobjects.empty());
    // Eight steps of 0.5 s make 4 s, which goes past the next question at 3.8 s, so the slots are
    // watched through the whole round.
    for (int t = 0; t < 8; ++t) {
        app.wait(0.5);
        for (int i = 0; i < 7; ++i) ASSERT_FALSE(app.slotShown(i)) << "slot " << i << " at " << t;
    }
    EXPECT_EQ(cs->currentOptions.size(), 3u);
    EXPECT_FALSE(cs->isForceApplied) << "the next question came as usual";
}

TEST(MulLanding, SevenCopiesFillSevenSlotsBeforeTheyLeave) {
    MulApp app;
    app.rigQuestion(0, {7, 0, 0});  // value 1, right multiplier 7
    ASSERT_TRUE(app.play());
    app.dropInto(0);
    // The seventh copy sets off at 6 × 0.3 = 1.8 s and arrives at 2.2 s, well before the first one
    // leaves at 3 s.
    app.wait(2.2);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(app.slotShown(i)) << "slot " << i;
    // This brings the time to 3.8 s. The seventh copy leaves at 3.6 s, so even the longest row is
    // cleared before the next question.
    app.wait(1.6);
    EXPECT_TRUE(app.controller()->spawnedGameobjects.empty());
    EXPECT_EQ(app.engine().findAllWithTag("correct").size(), 1u);
}

TEST(MulLanding, AWrongLandingTurnsTheBoxRedAndShowsTheThumbsDown) {
    MulApp app;
    ASSERT_TRUE(app.play());
    MulControllerScriptLvl2* cs = app.controller();
    int place = app.wrongPlace();
    eng::Node* box = cs->currentOptions[size_t(place)];
    app.soundsStarted();

    app.dropInto(place);
    const double landing = app.engine().time().now();
    auto at = [&](double t) {
        while (app.engine().time().now() < landing + t - 1e-6) app.frames(1);
    };
    EXPECT_EQ(app.scoreManager()->wrongCount, 1);
    EXPECT_EQ(app.text("@MulScoreManagerLvl2.Scoretext"), "0");
    EXPECT_TRUE(cs->spawnedGameobjects.empty());
    EXPECT_EQ(count(app.soundsStarted(), "wrong"), 1);
    eng::Node* thumbs = cs->thumbsDownImg;
    EXPECT_TRUE(thumbs->activeSelf());
    at(0.3);
    // The thumb has grown from nothing to full size within 0.3 s; shrinking takes as long again,
    // from 2.5 to 2.8 s, while it is already hidden.
    EXPECT_NEAR(thumbs->localScale().x, 1, 1e-4);
    at(2.0);
    EXPECT_EQ(colourOf(box), (eng::Color{1, 0, 0, 1}));
    at(2.45);
    EXPECT_TRUE(thumbs->activeSelf());
    at(2.5);  // it vanishes at once, and shrinks back to nothing for its next showing
    EXPECT_FALSE(thumbs->activeSelf());
    at(2.8);
    EXPECT_NEAR(thumbs->localScale().x, 0, 1e-4);
}

TEST(MulLanding, AnyTagButCorrectIsAWrongLanding) {
    // The box with the right number is given another tag each time, so the verdict is shown to
    // follow the tag and not the number. "Correct" shows that capitals matter.
    for (const char* tag : {"wrong", "Untagged", "Player", "Correct"}) {
        MulApp app;
        ASSERT_TRUE(app.play());
        MulControllerScriptLvl2* cs = app.controller();
        int place = app.rightPlace();
        eng::Node* box = cs->currentOptions[size_t(place)];
        box->setTag(tag);
        app.dropInto(place);
        EXPECT_EQ(app.scoreManager()->wrongCount, 1) << tag;
        EXPECT_EQ(app.scoreManager()->score, 0) << tag;
        app.wait(2.1);
        EXPECT_EQ(colourOf(box), (eng::Color{1, 0, 0, 1})) << tag;
    }
}

TEST(MulLanding, EachBounceOnTheBordersPlaysTheBounceSoundAndChangesNothingElse) {
    MulApp app;
    ASSERT_TRUE(app.play());
    MulControllerScriptLvl2* cs = app.controller();
    eng::Node* c = app.character();
    // Up into the ceiling, and down from it onto the right wall.
    c->setPosition({1500, 900, 0});
    app.soundsStarted();
    app.launchAt(60);
    int bounces = 0;
    // A landing takes the body out of the simulation and so ends the loop; the limit of 100 stops
    // a character that keeps bouncing.
    while (c->get<eng::Body2D>()->simulated() && bounces < 100) {
        app.frames(1);
        // Each reading empties the list, so a bounce is counted in one frame only and the sum is
        // the true number of bounces.
        int now = count(app.soundsStarted(), "bounce");
        if (now == 0) continue;
        bounces += now;
        EXPECT_EQ(app.scoreManager()->wrongCount + app.scoreManager()->score, 0);
        // The throw still counts as under way after a bounce; the flag is cleared only when the
        // next question comes.
        EXPECT_TRUE(cs->isForceApplied);
        EXPECT_EQ(app.character(), c);
    }
    EXPECT_GE(bounces, 2);
    // Where it comes down is left open, so right and wrong are added together: exactly one
    // verdict, whichever box it was.
    EXPECT_EQ(app.scoreManager()->wrongCount + app.scoreManager()->score, 1) << "and then it lands in a box";
}

TEST(MulLanding, ThePlayCanGoOnQuestionAfterQuestion) {
    MulApp app;
    ASSERT_TRUE(app.play());
    for (int round = 1; round <= 4; ++round) {
        app.dropInto(app.rightPlace());
        // 3.9 s is just past the next question at 3.8 s, so each round starts with a new character
        // and three new boxes, and adds one point.
        app.wait(3.9);
        EXPECT_EQ(app.scoreManager()->score, round);
        EXPECT_EQ(app.text("@MulScoreManagerLvl2.Scoretext"), std::to_string(round));
        EXPECT_EQ(app.controller()->currentOptions.size(), 3u);
    }
}

}  // namespace
}  // namespace multiplication::test
