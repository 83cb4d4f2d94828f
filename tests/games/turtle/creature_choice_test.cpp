// Which creature comes, and the names on the four boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/turtle/creatures.h"
#include "platform/core/random.h"
#include "tests/games/turtle/turt_app.h"

namespace turtle::test {
namespace {

// Spawns the next creature with its template draw rigged to `index`; false when the draw was out of range.
bool spawnsWith(TurtApp& app, int index) {
    // The rigged value is an index, not a fraction. One outside the range being drawn from raises
    // RigError, and that is how the tests probe where a band ends.
    app.engine().random().rig({double(index)});
    try {
        app.controller()->SpawnRandomTortoise();
    } catch (const eng::RigError&) {
        return false;
    }
    // Comparing the index as well catches a spawn that picked its template without using the
    // rigged value.
    return app.controller()->rndmNo == index;
}

TEST(TurtBands, TheScoreChoosesTheTemplates) {
    struct Case {
        int score, lo, hi;
    };
    const int last = int(creatures().size()) - 1;
    // Each case gives a score and the first and last index it may draw. Scores up to 0 share the
    // first five templates, 1 to 4 move up band by band, and from 6 on the whole list is open.
    // Score 5 makes no draw and has its own test.
    for (const Case& c : {Case{-1, 0, 4}, Case{0, 0, 4}, Case{1, 5, 9}, Case{2, 10, 14}, Case{3, 15, 19},
                          Case{4, 20, last}, Case{6, 0, last}, Case{11, 0, last}}) {
        TurtApp app;
        ASSERT_TRUE(app.play());
        app.scores()->score = c.score;
        EXPECT_TRUE(spawnsWith(app, c.lo)) << "score " << c.score;
        EXPECT_TRUE(spawnsWith(app, c.hi)) << "score " << c.score;
        // A band starting at index 0 has no template below it to try.
        if (c.lo > 0) {
            EXPECT_FALSE(spawnsWith(app, c.lo - 1)) << "score " << c.score;
        }
        EXPECT_FALSE(spawnsWith(app, c.hi + 1)) << "score " << c.score;
        // The refused draws must leave the last good spawn in place, so the creature is still the
        // one made from index hi.
        EXPECT_EQ(app.creature()->name(), creatures()[size_t(c.hi)].name + " (copy)");
    }
}

TEST(TurtBands, AtFivePointsTheSameTemplateComesAgainWithoutADraw) {
    TurtApp app;
    ASSERT_TRUE(app.play());
    app.scores()->score = 4;
    // Index 22 lies in the band for score 4, which starts at 20, and becomes the template to be
    // repeated.
    ASSERT_TRUE(spawnsWith(app, 22));
    app.scores()->score = 5;
    // The first rigged value goes to the wrong names: no draw picks the template.
    app.rigCreature(-1, {3, 0, 0}, {0, 0, 0, 0});
    app.controller()->SpawnRandomTortoise();
    EXPECT_EQ(app.controller()->rndmNo, 22);
    EXPECT_EQ(app.rightName(), creatures()[22].name);
    // The right name stands first in the list, so entry 1 is the first wrong name drawn, here
    // index 3.
    EXPECT_EQ(app.controller()->fourRandom.at(1), creatures()[22].wrongNames[3]);
}

TEST(TurtBoxes, TheRightNameAndThreeWrongOnesInTheDrawnOrder) {
    TurtApp app;
    // The scene is loaded without starting play, so that the draws are rigged before the button
    // spawns the first creature.
    ASSERT_TRUE(app.load("TurtLevel1"));
    // Green Sea Turtle, its first three wrong names, and the boxes filled from the back of the list.
    app.rigCreature(0, {0, 0, 0}, {3, 2, 1, 0});
    ASSERT_TRUE(app.tap("button:TurtControllerScript.OnclickPlayButton"));
    app.frames(1);
    const Creature& c = creatures()[0];
    EXPECT_EQ(app.controller()->fourRandom,
              (std::vector<std::string>{c.name, c.wrongNames[0], c.wrongNames[1], c.wrongNames[2]}));
    // Each pick is removed from the list. Three wrong draws of 0 therefore give wrong names 0, 1
    // and 2, and box draws 3, 2, 1, 0 take the last name left each time, which puts the right name
    // in the last box.
    EXPECT_EQ(app.boxNames(),
              (std::vector<std::string>{c.wrongNames[2], c.wrongNames[1], c.wrongNames[0], c.name}));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(app.box(k)->name(), app.boxNames()[size_t(k)]) << "a box is named by the name it shows";
        EXPECT_TRUE(app.boxTakesTaps(k));
    }
    EXPECT_EQ(app.walker()->wrongOptions.size(), c.wrongNames.size() - 3) << "taken from the copy's list";
    EXPECT_EQ(app.templateNamed(c.name)->get<CharacterScript>()->wrongOptions.size(), c.wrongNames.size())
        << "the template keeps all of its wrong names";
}

TEST(TurtBoxes, TheDrawsShrinkWithTheListsTheyPickFrom) {
    struct Case {
        std::vector<int> wrong, boxes;
        bool fits;
    };
    // The wrong names are drawn from lists of 4, 3 and 2, and the boxes from 4, 3, 2 and 1. The
    // first case takes the highest index allowed in each draw; the others go one past the end in a
    // single draw and must be refused.
    for (const Case& c : {Case{{3, 2, 1}, {3, 2, 1, 0}, true}, Case{{4, 0, 0}, {0, 0, 0, 0}, false},
                          Case{{0, 3, 0}, {0, 0, 0, 0}, false}, Case{{0, 0, 2}, {0, 0, 0, 0}, false},
                          Case{{0, 0, 0}, {4, 0, 0, 0}, false}, Case{{0, 0, 0}, {0, 0, 0, 1}, false}}) {
        TurtApp app;
        ASSERT_TRUE(app.play());
        app.rigCreature(1, c.wrong, c.boxes);
        bool threw = false;
        try {
            app.controller()->SpawnRandomTortoise();
        } catch (const eng::RigError&) {
            threw = true;
        }
        EXPECT_EQ(!threw, c.fits) << c.wrong[0] << c.wrong[1] << c.wrong[2] << " / " << c.boxes[0]
                                  << c.boxes[3];
    }
}

TEST(TurtBoxes, FourDifferentNamesOneRightInAnOrderThatChanges) {
    TurtApp app;
    ASSERT_TRUE(app.play());
    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < 30; ++i) {
        // Starting at 6 keeps every round on the full list, clear of score 5, which would repeat
        // the template.
        app.scores()->score = 6 + i;
        app.controller()->SpawnRandomTortoise();
        std::vector<std::string> names = app.boxNames();
        std::set<std::string> distinct(names.begin(), names.end());
        EXPECT_EQ(distinct.size(), 4u);
        EXPECT_EQ(std::count(names.begin(), names.end(), app.rightName()), 1);
        orders.insert(names);
    }
    // The draws are not rigged here, so some repeats are allowed: more than 20 of the 30 lists of
    // names must differ.
    EXPECT_GT(orders.size(), 20u);
}

TEST(TurtBoxes, TooFewNamesLeaveBlankBoxesThatTakeNoTaps) {
    struct Case {
        size_t keep;      // wrong options the template keeps
        bool addOwnName;  // and its own name among them
        size_t named;     // boxes with a name
    };
    // The right name always takes one box, and the creature's own name among its wrong options
    // adds none. Two kept options plus the own name thus give three named boxes, not four.
    for (const Case& c : {Case{0, false, 1}, Case{1, false, 2}, Case{2, true, 3}, Case{1, true, 2}}) {
        TurtApp app;
        ASSERT_TRUE(app.play());
        auto* script = app.controller()->tortoiseArr[3]->get<CharacterScript>();
        // The template is changed before the spawn, because the new creature's options come from
        // it.
        script->wrongOptions.resize(c.keep);
        // The name node "Box Turtle" among the Green Sea Turtle's wrong names.
        eng::Node* ownName = app.controller()->tortoiseArr[0]->get<CharacterScript>()->wrongOptions[1];
        ASSERT_EQ(ownName->name(), "Box Turtle");
        if (c.addOwnName) script->wrongOptions.push_back(ownName);
        app.rigCreature(3);
        app.controller()->SpawnRandomTortoise();
        size_t named = 0;
        for (int k = 0; k < 4; ++k) {
            const bool hasName = !app.boxNames()[size_t(k)].empty();
            named += hasName;
            // A blank box must refuse taps, or an empty name could be given as an answer.
            EXPECT_EQ(app.boxTakesTaps(k), hasName) << "box " << k;
        }
        EXPECT_EQ(named, c.named);
        EXPECT_TRUE(app.boxNamed(app.rightName()));
    }
}

TEST(TurtBands, TooFewTemplatesNeverReachOutsideTheList) {
    struct Case {
        size_t templates;
        int score, lo, hi;
    };
    // A band is cut to the list's end: 7 templates at score 1 leave 5 to 6. If it would start past
    // the end, the whole list is used: 3 templates at score 2 give 0 to 2, and 12 at score 4 give
    // 0 to 11.
    for (const Case& c :
         {Case{3, 0, 0, 2}, Case{3, 2, 0, 2}, Case{7, 1, 5, 6}, Case{12, 4, 0, 11}, Case{2, 9, 0, 1}}) {
        TurtApp app;
        ASSERT_TRUE(app.play());
        app.controller()->tortoiseArr.resize(c.templates);
        app.scores()->score = c.score;
        EXPECT_TRUE(spawnsWith(app, c.lo)) << c.templates << " templates, score " << c.score;
        EXPECT_TRUE(spawnsWith(app, c.hi)) << c.templates << " templates, score " << c.score;
        EXPECT_FALSE(spawnsWith(app, c.hi + 1)) << c.templates << " templates, score " << c.score;
    }
    TurtApp app;
    ASSERT_TRUE(app.play());
    eng::Ref<eng::Node> before = app.creature();
    // With an empty list the spawn must return without a draw and leave the current creature as it
    // was.
    app.controller()->tortoiseArr.clear();
    app.controller()->SpawnRandomTortoise();
    EXPECT_EQ(app.creature(), before) << "no templates, no creature";
}

}  // namespace
}  // namespace turtle::test
