// Drawing a question: the character and its value, the three multipliers, the labels and tags of the boxes,
// and where each box stands.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/anim/animation_player.h"
#include "platform/ui/label.h"
#include "tests/games/multiplication/mul_app.h"

namespace multiplication::test {
namespace {

TEST(MulQuestion, NothingHappensBeforeThePlayControl) {
    MulApp app;
    // The scene is loaded without play(), which would tap the Play control and start a question.
    ASSERT_TRUE(app.load("MulLevel2"));
    app.wait(2);
    app.key(eng::Key::Space);
    EXPECT_EQ(app.character(), nullptr);
    EXPECT_TRUE(app.controller()->currentOptions.empty());
    EXPECT_EQ(app.engine().time().scale(), 1.0f);
    EXPECT_EQ(app.scoreManager()->ShooterAnim->frameRate, 20.0f);
}

TEST(MulQuestion, RiggedDrawsGiveTheValueProductLabelsAndTags) {
    MulApp app;
    // Template 6 (value 7); multipliers: position 4 of 0..7 (4), then 0 of {0,1,2,3,5,6,7} (0), then 5 of
    // {1,2,3,5,6,7} (7); boxes in template order.
    app.rigQuestion(6, {4, 0, 5});
    ASSERT_TRUE(app.play());
    MulControllerScriptLvl2* cs = app.controller();
    EXPECT_EQ(cs->characterValue, 7);
    EXPECT_EQ(cs->selectedPrefabNo, 6);
    // correctNo is the missing multiplier, not the product: 7 × 4 = 28, and 28 is what the result
    // text shows.
    EXPECT_EQ(cs->correctNo, 4);
    EXPECT_EQ(cs->threeResults, (std::vector<std::string>{"4", "0", "7"}));
    EXPECT_EQ(app.text("@MulControllerScriptLvl2.number1Text"), "7");
    EXPECT_EQ(app.text("@MulControllerScriptLvl2.ResultText"), "28");
    EXPECT_EQ(app.character()->name(), "7 (copy)");
    EXPECT_EQ(app.text("7 (copy)/Value"), "7");
    for (int place = 0; place < 3; ++place) {
        EXPECT_EQ(app.boxLabel(place), cs->threeResults[size_t(place)]);
        // The first of the three results is the right one, and the boxes stand in template order
        // here, so the correct tag belongs to place 0.
        EXPECT_EQ(cs->currentOptions[size_t(place)]->tag(), place == 0 ? "correct" : "wrong");
    }
}

TEST(MulQuestion, TheRightBoxCanStandInEveryPlace) {
    struct Case {
        // Each draw is a position among the templates still left. For {1, 1, 0} the first draw
        // takes template 1 out of {0, 1, 2}, the second takes template 2 out of {0, 2}, and
        // template 0 is left for place 2.
        std::vector<int> boxes;
        int rightPlace;
    };
    // Box template 0 holds the right answer; the draws pick which template goes to each place in turn.
    for (const Case& c : {Case{{0, 0, 0}, 0}, Case{{1, 0, 0}, 1}, Case{{2, 1, 0}, 2}, Case{{1, 1, 0}, 2}}) {
        MulApp app;
        // Position 5 three times still gives three different multipliers, because the pool
        // shrinks: 5 from 0..7, then 6 from {0,1,2,3,4,6,7}, then 7 from {0,1,2,3,4,7}.
        app.rigQuestion(2, {5, 5, 5}, c.boxes);
        ASSERT_TRUE(app.play());
        MulControllerScriptLvl2* cs = app.controller();
        // rightPlace() finds the box by its label, while the loop below checks the tags, so the
        // two must agree.
        EXPECT_EQ(app.rightPlace(), c.rightPlace) << "box draws " << c.boxes[0] << c.boxes[1] << c.boxes[2];
        for (int place = 0; place < 3; ++place) {
            eng::Node* box = cs->currentOptions[size_t(place)];
            EXPECT_EQ(box->tag(), place == c.rightPlace ? "correct" : "wrong");
            EXPECT_NEAR(box->position().x, cs->spawnPositions[size_t(place)]->position().x, 0.01);
        }
    }
}

TEST(MulQuestion, EveryQuestionShowsThreeDifferentMultipliersFromZeroToSeven) {
    std::set<int> rightPlaces, multipliers;
    // Forty fixed seeds make the draws repeatable while still varied enough for the coverage
    // checks after the loop.
    for (int seed = 1; seed <= 40; ++seed) {
        MulApp app;
        app.engine().random().seed(uint64_t(seed));
        ASSERT_TRUE(app.play());
        MulControllerScriptLvl2* cs = app.controller();
        std::set<std::string> labels;
        for (int place = 0; place < 3; ++place) {
            std::string label = app.boxLabel(place);
            // This stops the test on a missing label, which reads as an empty string, before
            // label[0] is used. One character is enough for 0 to 7.
            ASSERT_EQ(label.size(), 1u);
            ASSERT_GE(label[0], '0');
            ASSERT_LE(label[0], '7');
            labels.insert(label);
            multipliers.insert(label[0] - '0');
        }
        // A set drops duplicates, so three entries mean three different labels.
        EXPECT_EQ(labels.size(), 3u) << "seed " << seed;
        EXPECT_EQ(app.text("@MulControllerScriptLvl2.ResultText"),
                  std::to_string(cs->correctNo * cs->characterValue));
        rightPlaces.insert(app.rightPlace());
    }
    // Taken over all seeds, the right answer must have stood in each of the three places, and each
    // multiplier from 0 to 7 must have appeared.
    EXPECT_EQ(rightPlaces.size(), 3u);
    EXPECT_EQ(multipliers.size(), 8u);
}

TEST(MulQuestion, CharacterTemplatesAreNamedByTheirValues) {
    struct Case {
        const char* scene;
        int first, last;
    };
    for (const Case& c : {Case{"MulLevel2", 1, 10}, Case{"MulLevel3", 11, 15}}) {
        MulApp app;
        ASSERT_TRUE(app.load(c.scene));
        const auto& prefabs = app.controller()->characterPrefabs;
        ASSERT_EQ(prefabs.size(), size_t(c.last - c.first + 1)) << c.scene;
        for (size_t i = 0; i < prefabs.size(); ++i) {
            EXPECT_EQ(prefabs[i]->name(), std::to_string(c.first + int(i)));
            // Copies hide the second child and a landing the first: the label must stay on the copies.
            EXPECT_EQ(prefabs[i]->child(0)->name(), "Value");
            EXPECT_EQ(prefabs[i]->child(1)->name(), "Aim");
        }
        // The last template is rigged to show that its position leads to the highest value:
        // position 9 gives 10 in MulLevel2, and position 4 gives 15 in MulLevel3. The repeated 1
        // draws the multipliers 1, 2 and 3.
        app.rigQuestion(int(prefabs.size()) - 1, {1, 1, 1});
        ASSERT_TRUE(app.tap("button:MulControllerScriptLvl2.OnclickPlay"));
        EXPECT_EQ(app.controller()->characterValue, c.last);
        EXPECT_EQ(app.text("@MulControllerScriptLvl2.number1Text"), std::to_string(c.last));
    }
}

TEST(MulQuestion, ACharacterWaitsAtTheLaunchPointSwinging) {
    MulApp app;
    ASSERT_TRUE(app.play());
    eng::Node* c = app.character();
    eng::Node* spawn = app.controller()->spawnPos;
    // Sharing the parent of the spawn node keeps the character in the same part of the scene tree
    // as the point where it waits.
    EXPECT_EQ(c->parent(), spawn->parent());
    app.frames(1);
    EXPECT_NEAR(c->position().x, spawn->position().x, 0.01);
    EXPECT_NEAR(c->position().y, spawn->position().y, 0.01);
    EXPECT_FALSE(app.controller()->isForceApplied);
    float before = c->eulerAngles().z;
    // Half a second is a quarter of the 2 s swing at the starting rate, so the angle must have
    // moved on.
    app.wait(0.5);
    EXPECT_NE(c->eulerAngles().z, before);
    // By now 2.5 s have passed, long enough for a character under gravity to have dropped visibly
    // from the launch point.
    app.wait(2);
    EXPECT_NEAR(c->position().y, spawn->position().y, 0.01) << "it must not fall before the launch";
}

}  // namespace
}  // namespace multiplication::test
