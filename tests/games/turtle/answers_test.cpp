// Right taps, wrong taps, creatures left unnamed, and the borders each of them meets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics2d/collider2d.h"
#include "tests/games/turtle/turt_app.h"

namespace turtle::test {
namespace {

int count(const std::vector<std::string>& v, const std::string& what) {
    return int(std::count(v.begin(), v.end(), what));
}

bool logged(const std::vector<std::string>& lines, const std::string& line) { return count(lines, line) > 0; }

float starScale(TurtApp& app, int i) { return app.scores()->stars.at(size_t(i))->localScale().x; }

TEST(TurtRightTap, TheCreatureTurnsToItsBoxAndThePointComesHalfASecondLater) {
    struct Case {
        float x;  // where the creature is when its name is tapped
    };
    // One creature on each side of the beach, so the turn is checked towards boxes lying in
    // different directions.
    for (const Case& c : {Case{5}, Case{-5.0f}}) {
        TurtApp app;
        ASSERT_TRUE(app.playAndSettle());
        eng::Ref<eng::Node> creature = app.creature();
        creature->setPosition({c.x, creature->position().y, 0});
        // Read and dropped, so that the next read holds just the lines logged from here on.
        app.newLogLines();
        eng::Node* box = app.boxNamed(app.rightName());
        eng::Vec3 to = box->position() - creature->position();
        // Depth is left out, since the turn is judged in the x-y plane alone.
        to.z = 0;
        ASSERT_TRUE(app.tapName(app.rightName()));
        EXPECT_TRUE(logged(app.newLogLines(), "correct"));
        EXPECT_EQ(app.walker()->fate, Fate::NamedRightly);
        EXPECT_FLOAT_EQ(app.walker()->speed, 3);
        EXPECT_TRUE(app.controller()->isAnswerSelected);
        EXPECT_EQ(app.controller()->boxName, box->name());
        // Its left, the way it crawls, points at the box.
        const eng::Vec3 left = creature->right() * -1.0f;
        // A dot product of unit vectors is the cosine of the angle between them: 0.9999 allows
        // under one degree and 0.995 just under six. The second bound is looser because the
        // direction to the box was measured before the tap.
        EXPECT_GT(left.dot(app.walker()->dir), 0.9999f) << "at x " << c.x;
        EXPECT_GT(left.dot(to * (1 / to.length())), 0.995f) << "at x " << c.x;
        for (int k = 0; k < 4; ++k) EXPECT_FALSE(app.boxTakesTaps(k)) << "no second answer";
        EXPECT_TRUE(app.engine().find("CorrectParticle (copy)"));

        // The waits of 0.45 s and 0.1 s lie on either side of the half second: no point at 0.45 s,
        // one point at 0.55 s.
        app.wait(0.45);
        EXPECT_EQ(app.scores()->score, 0) << "the point is counted 0.5 s after the tap";
        app.wait(0.1);
        EXPECT_EQ(app.scores()->score, 1);
        EXPECT_EQ(app.text("@ScoreManagerScript.ScoreText"), "1");
        app.wait(0.5);
        EXPECT_NEAR(app.scores()->ScoreText->node().localScale().x, 1, 1e-3);
        // Stops at the frame in which the current creature changes. The 600 frame limit makes a
        // creature that never leaves fail the test instead of hanging it.
        EXPECT_EQ(app.scores()->wrongCount, 0);
        // It crawls on under its box to the border, and the next creature comes from the second band.
        for (int f = 0; f < 600 && app.creature() == creature; ++f) app.frames(1);
        EXPECT_NE(app.creature(), creature);
        EXPECT_TRUE(!creature || creature->destroyed());
        // The score is 1 by now, and that score draws from indices 5 to 9.
        EXPECT_GE(app.controller()->rndmNo, 5) << "from the second band";
        EXPECT_LE(app.controller()->rndmNo, 9);
        // The earlier waits add up to 1.05 s, so with these 2 s at least 3.05 s have passed since
        // the tap, whatever the crawl took.
        app.wait(2);
        EXPECT_FALSE(app.engine().find("CorrectParticle (copy)")) << "the effect goes after 3 s";
    }
}

TEST(TurtWrongTap, AStarGoesTheCreatureShrinksAndTheWrongSoundComesTwice) {
    TurtApp app;
    ASSERT_TRUE(app.playAndSettle());
    eng::Ref<eng::Node> creature = app.creature();
    const eng::Vec3 where = creature->position();
    // Clears the sounds noted so far; each later count covers only what started since the read
    // before it.
    app.soundsStarted();
    app.newLogLines();
    ASSERT_TRUE(app.tapName(app.wrongName()));
    EXPECT_EQ(count(app.soundsStarted(), "wrong"), 1);
    EXPECT_FALSE(logged(app.newLogLines(), "correct"));
    EXPECT_EQ(app.scores()->wrongCount, 1);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(app.boxTakesTaps(k));
    eng::Node* splash = app.engine().find("WrongParticle (copy)");
    ASSERT_TRUE(splash);
    EXPECT_NEAR(eng::distance(splash->position(), where), 0, 0.05f);

    // The checks below fall at 1.05 s, 1.95 s, 2.05 s and 2.6 s after the tap. They bracket the
    // next creature at 2 s and come after the old one is removed at 2.5 s.
    app.wait(1.05);
    EXPECT_NEAR(starScale(app, 0), 0, 1e-4);
    EXPECT_NEAR(starScale(app, 1), 1, 1e-4);
    EXPECT_NEAR(creature->localScale().x, 0, 1e-4);
    app.wait(0.9);
    EXPECT_EQ(app.creature(), creature) << "the next one comes 2 s after the tap";
    EXPECT_EQ(count(app.soundsStarted(), "wrong"), 0);
    app.wait(0.1);
    ASSERT_NE(app.creature(), creature);
    EXPECT_EQ(count(app.soundsStarted(), "wrong"), 1) << "again with the next creature";
    // The shrunken creature outlives its turn by half a second, so for that time two creatures
    // exist and only the newer one is current.
    EXPECT_FALSE(creature->destroyed()) << "it is gone only 2.5 s after the tap";
    app.wait(0.55);
    EXPECT_FALSE(creature) << "and then freed";
    EXPECT_EQ(app.scores()->score, 0);
    EXPECT_EQ(app.scores()->wrongCount, 1);
}

TEST(TurtUnanswered, ACreatureLeftAloneReachesTheWaterAndCostsAStar) {
    TurtApp app;
    ASSERT_TRUE(app.playAndSettle());
    eng::Ref<eng::Node> creature = app.creature();
    creature->setPosition({-4.0f, creature->position().y, 0});
    app.soundsStarted();
    eng::Node* next = nullptr;
    // Goes frame by frame so that the sounds and the star count are read as soon as the next
    // creature appears.
    for (int f = 0; f < 600 && !next; ++f) {
        app.frames(1);
        if (app.creature() != creature) next = app.creature();
    }
    ASSERT_TRUE(next) << "the next creature comes as soon as it is gone";
    // Kept in a variable because reading empties the list, and two sounds are counted in it.
    std::vector<std::string> sounds = app.soundsStarted();
    EXPECT_EQ(count(sounds, "wave"), 1) << "it reached the water";
    EXPECT_EQ(count(sounds, "wrong"), 0) << "no wrong sound for a creature that was never named";
    EXPECT_EQ(app.scores()->wrongCount, 1);
    app.wait(1.05);
    EXPECT_NEAR(starScale(app, 0), 0, 1e-4);
    EXPECT_NEAR(starScale(app, 1), 1, 1e-4);
}

TEST(TurtUnanswered, TheWaterStopsTheCrawlSound) {
    TurtApp app;
    ASSERT_TRUE(app.playAndSettle());
    app.sounds()->CrawlSound();
    ASSERT_TRUE(app.playing("crawl"));
    // The contact is made directly, so the test need not wait for the creature to crawl to the
    // water.
    app.touch(app.creature(), "Water");
    EXPECT_FALSE(app.playing("crawl"));
    EXPECT_TRUE(app.playing("wave"));
}

// Each border ends only the creature that touched it, and only in the state the border is for.
TEST(TurtBorders, EachBorderActsOnTheCreatureThatTouchedItInItsOwnState) {
    struct Case {
        const char* body;
        Fate fate;
        // Whether the touch removes the creature, which is also whether a new one is spawned.
        bool ends;
        int stars;  // lost
    };
    // Two borders by three fates. Only a rightly named creature ends at Border, free of charge,
    // and only an unnamed one ends at BorderNotAnswered, for one star. A wrongly named one passes
    // both, as its star is already paid.
    for (const Case& c :
         {Case{"Border", Fate::NamedRightly, true, 0}, Case{"Border", Fate::Crawling, false, 0},
          Case{"Border", Fate::NamedWrongly, false, 0}, Case{"BorderNotAnswered", Fate::Crawling, true, 1},
          Case{"BorderNotAnswered", Fate::NamedRightly, false, 0},
          Case{"BorderNotAnswered", Fate::NamedWrongly, false, 0}}) {
        // A new app for each case keeps the lost stars and the current creature from carrying
        // over.
        TurtApp app;
        ASSERT_TRUE(app.playAndSettle());
        eng::Ref<eng::Node> current = app.creature();
        // Another creature, not the current one, meets the border.
        eng::Ref<eng::Node> other =
            app.engine().instantiate(*app.controller()->tortoiseArr[7], app.controller()->parentTortoise);
        other->get<CharacterScript>()->fate = c.fate;
        // Held still, so that the only border it meets is the one it is made to touch.
        other->get<CharacterScript>()->speed = 0;
        app.touch(other, c.body);
        // A removed creature shows up either as an emptied reference or as a node marked
        // destroyed, so both count as ended.
        EXPECT_EQ(!other || other->destroyed(), c.ends) << c.body << " " << int(c.fate);
        EXPECT_FALSE(current->destroyed()) << c.body << ": the current creature crawls on";
        EXPECT_EQ(app.scores()->wrongCount, c.stars) << c.body << " " << int(c.fate);
        EXPECT_EQ(app.creature() != current, c.ends) << "an ended creature brings the next one";
    }
}

TEST(TurtWrongTap, OneWrongTapCostsOneStarWhateverTheShrinkingCreatureMeets) {
    TurtApp app;
    ASSERT_TRUE(app.playAndSettle());
    eng::Ref<eng::Node> creature = app.creature();
    ASSERT_TRUE(app.tapName(app.wrongName()));
    // Both borders are tried while the creature is still shrinking. Neither may take a second star
    // or bring the next creature early.
    app.touch(creature, "BorderNotAnswered");
    app.touch(creature, "Border");
    EXPECT_EQ(app.scores()->wrongCount, 1);
    EXPECT_EQ(app.creature(), creature) << "no creature comes before the 2 s are up";
    app.wait(2);
    EXPECT_NE(app.creature(), creature);
    // This makes 2.6 s since the tap, past the 2.5 s at which the old creature is removed, so just
    // the new one should be found.
    app.wait(0.6);
    int alive = 0;
    // Spawned copies carry their template's name with a suffix, so the search goes through the
    // templates.
    for (auto& t : app.controller()->tortoiseArr)
        alive += int(app.engine().find(t->name() + " (copy)") != nullptr);
    EXPECT_EQ(alive, 1) << "one creature on the beach";
}

TEST(TurtTaps, TappingTheCreatureOnlyNotesItsName) {
    TurtApp app;
    ASSERT_TRUE(app.playAndSettle());
    eng::Ref<eng::Node> current = app.creature();
    eng::Ref<eng::Node> other =
        app.engine().instantiate(*app.controller()->tortoiseArr[2], app.controller()->parentTortoise);
    other->setPosition({0, 0.5f, 0});
    // Standing still, the extra creature stays where the tap is aimed.
    other->get<CharacterScript>()->speed = 0;
    app.frames(1);
    // Noted before the tap to show that tapping another creature leaves the current one's speed
    // alone.
    const float speed = app.walker()->speed;
    ASSERT_TRUE(app.tap(other->name()));
    EXPECT_EQ(app.controller()->caterPillarname, other->name());
    EXPECT_EQ(app.creature(), current) << "the current creature is set only when one comes";
    EXPECT_FLOAT_EQ(app.walker()->speed, speed);
    EXPECT_EQ(app.walker()->fate, Fate::Crawling);
    EXPECT_EQ(app.scores()->wrongCount, 0);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(app.boxTakesTaps(k));
}

TEST(TurtTaps, ABoxTapWithNoLiveCreatureDoesNothing) {
    TurtApp app;
    ASSERT_TRUE(app.playAndSettle());
    eng::Ref<eng::Node> creature = app.creature();
    // Taken while the creature still lives, as the name is needed to find its box after it is
    // gone.
    const std::string right = app.rightName();
    app.engine().destroy(creature);
    // The box still takes the tap, but there is no one to name.
    app.box(0)->get<CharacterScript>()->onPointerPressed({});
    EXPECT_FALSE(app.controller()->isAnswerSelected);
    EXPECT_EQ(app.scores()->wrongCount, 0);
    // The first press came right after the destroy call; these frames let the removal go through,
    // so the second press meets a creature that is fully gone.
    app.frames(2);
    app.boxNamed(right)->get<CharacterScript>()->onPointerPressed({});
    // Longer than the half second a point takes to be counted, so a late point would be seen here.
    app.wait(1);
    EXPECT_EQ(app.scores()->score, 0);
    EXPECT_EQ(app.scores()->wrongCount, 0);
}

}  // namespace
}  // namespace turtle::test
