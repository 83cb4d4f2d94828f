// What moves in the pond: the snake's circling, the frog's hop and its picture, the leaf that dips after a
// right step, the splash and the whirlpool and how long they last, and the snake's words.

#include <gtest/gtest.h>

#include <cmath>

#include "games/skipcounting/scenes/layout.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "tests/games/skipcounting/sc_app.h"

namespace skipcounting::test {
namespace {

// The angle in degrees from the x axis, counterclockwise, between -180 and 180, with z ignored. A
// point straight above the centre gives 90.
float angleAbout(eng::Vec3 centre, eng::Vec3 p) {
    return std::atan2(p.y - centre.y, p.x - centre.x) * 180 / 3.14159265f;
}

TEST(ScMotion, TheSnakeCirclesCounterClockwiseAtTwentyDegreesASecond) {
    ScApp app;
    ASSERT_TRUE(app.load("SCLevel2"));
    ControllerScriptfrog* game = app.game();
    const eng::Vec3 centre = game->centerObj->position();
    const float radius = (game->snake->position() - centre).length();
    const float before = angleAbout(centre, game->snake->position());
    const float turnBefore = game->snake->eulerAngles().z;
    app.wait(1);
    const float after = angleAbout(centre, game->snake->position());
    // A plain difference, which holds as long as the snake does not pass the jump from 180 to -180
    // degrees during this second. The snake's own turn below is taken modulo 360.
    EXPECT_NEAR(after - before, 20, 0.05);
    EXPECT_NEAR(std::fmod(game->snake->eulerAngles().z - turnBefore + 360, 360), 20, 0.05)
        << "it turns as it goes";
    EXPECT_NEAR((game->snake->position() - centre).length(), radius, 1e-3);
}

TEST(ScMotion, TheSnakeCirclesUnderTheLeavesAndAttacksOverThem) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    eng::Node* snake = app.game()->snake;
    eng::Node* line = app.node("NumberLine");
    // Sibling indices tell the drawing order only among children of one parent, so this must hold
    // before they are compared.
    ASSERT_EQ(snake->parent(), line->parent());
    EXPECT_LT(snake->siblingIndex(), line->siblingIndex()) << "circling, it hides no number";
    app.tap("40");
    // The checks at 1.4 and 1.6 s enclose the moment the snake is lifted over the leaves.
    app.wait(1.4);
    EXPECT_LT(snake->siblingIndex(), line->siblingIndex()) << "still at home";
    app.wait(0.2);
    EXPECT_GT(snake->siblingIndex(), line->siblingIndex()) << "on its way to the frog";
    EXPECT_LT(snake->siblingIndex(), app.game()->frog->siblingIndex())
        << "the frog stays in sight until eaten";
    // This brings the time to 5.4 s and the next wait to 5.6 s, either side of the 5.5 s at which
    // play resumes after a wrong first tap.
    app.wait(3.8);
    EXPECT_GT(snake->siblingIndex(), line->siblingIndex()) << "on its way home";
    app.wait(0.2);
    EXPECT_LT(snake->siblingIndex(), line->siblingIndex()) << "circling again";
}

TEST(ScMotion, TheFrogHopsTwoUnitsHighInASecondWithItsLegsOut) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    eng::Node* frog = app.game()->frog;
    const eng::Vec3 from = frog->position(), to = app.leaf(22)->position();
    app.tap("22");
    float highest = -1e9f;
    bool leaping = false;
    // At 60 frames a second this follows 56/60 s of the hop, and the 0.1 s waited afterwards
    // carries the frog past its landing at 1 s.
    for (int k = 0; k < 56; ++k) {
        const eng::Vec3 p = frog->position();
        // The share of the one-second hop covered so far; at k = 28 it is 30/60 = 0.5. Taking the
        // straight line's height at that share from the frog's height leaves only the arc,
        // whatever the difference in height between start and leaf.
        const float u = std::clamp(float(k + 2) / 60, 0.0f, 1.0f);
        highest = std::max(highest, p.y - (from.y + (to.y - from.y) * u));
        leaping =
            leaping || frog->findChild("Body")->get<eng::ui::Image>()->picture.ends_with("frog_jump.svg");
        app.frames(1);
    }
    EXPECT_NEAR(highest, 2, 0.05);
    EXPECT_TRUE(leaping);
    app.wait(0.1);
    EXPECT_NEAR((frog->position() - to).length(), 0, 1e-3);
    EXPECT_TRUE(frog->findChild("Body")->get<eng::ui::Image>()->picture.ends_with("frog.svg"))
        << "sitting again";

    // On screen the hop stays between the rows: from 22 to 24, along a row, the frog never looks to be on
    // its way to a leaf of the row above (the pond's pixels are the view's).
    app.wait(0.5);
    eng::Node* body = frog->findChild("Body");
    const float rowY = app.leaf(24)->position().y;
    const float pixels = app.leaf(24)->get<eng::ui::Rect>()->screenRect().centre().y -
                         app.leaf(10)->get<eng::ui::Rect>()->screenRect().centre().y;
    // View pixels for one unit of position, from two leaves in different rows, so the divisor is
    // not zero. Rows 240 pixels and 4 units apart, for example, would give 60.
    const float perUnit = pixels / (rowY - app.leaf(10)->position().y);
    // About 1.53 s have passed since the tap on 22, just beyond the 1.5 s for which a right step
    // shuts the leaves, so this tap is taken.
    app.tap("24");
    float top = -1e9f;
    // The height is read before each frame is run, and the highest reading over the one-second hop
    // is kept.
    for (int k = 0; k < 60; ++k, app.frames(1)) top = std::max(top, body->position().y);
    app.wait(0.1);
    const float rise = (top - body->position().y) * perUnit;  // above where it sits down on 24
    EXPECT_GT(rise, 40) << "a hop a child can see";
    EXPECT_LT(rise, layout::kRowStep * 0.75f);
}

TEST(ScMotion, ARightLeafAndTheFrogDipAndComeBack) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    app.tap("22");
    // The dip is near its lowest at 1.45 s, and both are back at full size by 2 s.
    app.wait(1.45);
    EXPECT_NEAR(app.leaf(22)->localScale().x, 0.8f, 0.01);
    EXPECT_NEAR(app.game()->frog->localScale().x, 0.8f, 0.01);
    app.wait(0.55);
    EXPECT_NEAR(app.leaf(22)->localScale().x, 1, 0.01);
    EXPECT_NEAR(app.game()->frog->localScale().x, 1, 0.01);
}

TEST(ScMotion, TheSplashLastsTwoSecondsAndTheWhirlpoolThree) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    app.tap("40");
    // The frog lands after 1 s, so no splash may exist at 0.95 s and one must at 1.05 s.
    app.wait(0.95);
    EXPECT_EQ(app.node("Splash (copy)"), nullptr);
    app.wait(0.1);
    ASSERT_NE(app.node("Splash (copy)"), nullptr);
    EXPECT_NEAR((app.node("Splash (copy)")->position() - app.leaf(40)->position()).length(), 0, 1e-3);
    app.wait(0.5);
    ASSERT_NE(app.node("Whirlpool (copy)"), nullptr);
    EXPECT_NEAR((app.node("Whirlpool (copy)")->position() - app.leaf(40)->position()).length(), 0, 1e-3);
    EXPECT_LT(app.node("Whirlpool (copy)")->siblingIndex(), app.game()->frog->siblingIndex())
        << "the frog is drawn over the whirlpool it sinks into";
    // Now 3.05 s after the tap: the splash that began at 1 s has had its two seconds.
    app.wait(1.5);
    EXPECT_EQ(app.node("Splash (copy)"), nullptr);
    // At 4.45 s the whirlpool that appeared by 1.55 s is still there; at 4.65 s, after the next
    // wait, it must be gone.
    app.wait(1.4);
    EXPECT_NE(app.node("Whirlpool (copy)"), nullptr);
    app.wait(0.2);
    EXPECT_EQ(app.node("Whirlpool (copy)"), nullptr);
}

TEST(ScMotion, TheSnakeSpeaksForThreeSecondsWhenAQuestionIsAsked) {
    ScApp app;
    ASSERT_TRUE(app.load("SCLevel2"));
    eng::Node* bubble = app.node("SnakeBubble");
    EXPECT_NEAR(bubble->localScale().x, 0, 1e-4) << "nothing to say before play";
    // The press below draws the first question's target, so the number must be rigged before it.
    app.engine().random().rig({30});
    app.tap("button:ControllerScriptfrog.OnClickplay");
    app.wait(1.5);
    EXPECT_GT(bubble->localScale().x, 0.9f);
    EXPECT_EQ(app.text("SnakeBubble"), "Hisss!");
    // 3.1 s after the press, so the bubble has just shrunk away again.
    app.wait(1.6);
    EXPECT_NEAR(bubble->localScale().x, 0, 0.02);
    EXPECT_FALSE(app.game()->snakedialogues->isPlaying());
}

}  // namespace
}  // namespace skipcounting::test
