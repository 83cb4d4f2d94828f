// The pond as a child meets it: a leaf for every number from 2 to 99, named and labelled by its number,
// big enough to tap in a window of 800x600, apart from each other and from the strips above and below,
// each taking the tap that lands on it; the pictures and sounds the scenes name.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/skipcounting/final_score.h"
#include "games/skipcounting/scenes/layout.h"
#include "games/skipcounting/sound_managerfrog.h"
#include "games/skipcounting/touch_script.h"
#include "platform/core/assets.h"
#include "platform/core/class_info.h"
#include "platform/core/engine.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"
#include "tests/games/skipcounting/sc_app.h"

namespace skipcounting::test {
namespace {

// Window pixels per view pixel in an 800x600 window: the 1920x1080 view letterboxed to 800x450.
constexpr float kSmallWindow = 800.0f / 1920;
// A comfortable target for a child's finger or a mouse: 44 pixels of the window.
constexpr float kComfortable = 44;

// Gives the rectangle in pixels of the 1920x1080 view, with y growing upwards. The node must carry
// a Rect, since the result of the lookup is used unchecked.
eng::ui::Bounds screenRect(eng::Node* n) { return n->get<eng::ui::Rect>()->screenRect(); }

TEST(ScContent, EveryNumberFromTwoTo99HasItsLeafNamedAndLabelledByIt) {
    ScApp app;
    ASSERT_TRUE(app.load("SCLevel2"));
    const auto& path = app.game()->pathArr;
    ASSERT_EQ(path.size(), 98u);
    for (int n = 2; n <= 99; ++n) {
        // The line starts at 2, so number n sits at index n - 2: 2 at 0 and 99 at 97, which makes
        // the 98 entries.
        eng::Node* leaf = path[size_t(n - 2)];
        ASSERT_NE(leaf, nullptr) << n;
        EXPECT_EQ(leaf->name(), std::to_string(n));
        // The lookup by name must give the very node held in the line; a second node with the same
        // name could be found in its place.
        EXPECT_EQ(app.leaf(n), leaf) << "the only node of that name";
        EXPECT_NE(leaf->get<TouchScript>(), nullptr) << n;
        EXPECT_EQ(app.text(std::to_string(n)), std::to_string(n));
    }
    EXPECT_EQ(path.front()->name(), "2") << "the frog's return point is the first leaf of the line";
}

TEST(ScContent, LeavesAreBigApartAndClearOfTheStripsInAnEightHundredWindow) {
    ScApp app;
    ASSERT_TRUE(app.load("SCLevel2"));
    const eng::ui::Bounds timer = screenRect(app.node("TimerFrame"));
    const eng::ui::Bounds bank = screenRect(app.node("Bank"));
    std::vector<eng::ui::Bounds> rects;
    for (int n = 2; n <= 99; ++n) {
        const eng::ui::Bounds r = screenRect(app.leaf(n));
        // The shorter side counts. 44 window pixels divided by 800 / 1920 is 105.6, so a leaf
        // needs at least that many view pixels both ways.
        EXPECT_GE(std::min(r.width(), r.height()) * kSmallWindow, kComfortable) << n;
        EXPECT_GE(r.min.x, 0) << n;
        EXPECT_LE(r.max.x, 1920) << n;
        EXPECT_LT(r.max.y, timer.min.y) << n << " under the timer";
        // A leaf may reach up to 30 view pixels over the top edge of the bank, but no further.
        EXPECT_GT(r.min.y, bank.max.y - 30) << n << " on the frog's bank";
        rects.push_back(r);
    }
    // Compares each pair once. Index 0 is leaf 2, hence the + 2 in the message. Leaves whose edges
    // merely touch fail too, because the comparisons are strict.
    for (size_t a = 0; a < rects.size(); ++a)
        for (size_t b = a + 1; b < rects.size(); ++b) {
            const bool apart = rects[a].max.x < rects[b].min.x || rects[b].max.x < rects[a].min.x ||
                               rects[a].max.y < rects[b].min.y || rects[b].max.y < rects[a].min.y;
            EXPECT_TRUE(apart) << a + 2 << " and " << b + 2 << " overlap";
        }
}

TEST(ScContent, NumbersThatFollowEachOtherAreNeighboursOnTheLine) {
    for (int n = 2; n < 99; ++n) {
        const eng::Vec2 d = layout::leafAt(n + 1) - layout::leafAt(n);
        // A step along a row may go left or right, so its sign is dropped. A step between rows
        // keeps its sign, because the line may only climb.
        const bool sameRow = std::abs(d.y) < 1e-3f && std::abs(std::abs(d.x) - layout::kColumnStep) < 1e-3f;
        const bool upARow = std::abs(d.x) < 1e-3f && std::abs(d.y - layout::kRowStep) < 1e-3f;
        EXPECT_TRUE(sameRow || upARow) << n;
    }
    EXPECT_LT(layout::leafAt(2).x, layout::leafAt(15).x) << "the line begins at the bottom left";
    EXPECT_LT(layout::leafAt(2).y, layout::leafAt(99).y);
}

// Every leaf gets a fresh app, so no earlier tap has moved the frog or changed the question. The
// tap goes in by screen position and not by a call to the leaf's script, so anything lying over
// the leaf's centre and catching the tap fails the test.
TEST(ScContent, ATapOnEveryLeafReachesThatLeaf) {
    for (int n = 2; n <= 99; ++n) {
        ScApp app;
        ASSERT_TRUE(app.play(99));
        app.tapAt(screenRect(app.leaf(n)).centre());
        EXPECT_EQ(app.game()->currentLeaf.get(), app.leaf(n)) << n;
    }
}

// Two rectangles are apart when a gap separates them along at least one axis. With x from 0 to 10
// and from 12 to 20 they are apart whatever their heights; with edges that just touch they are
// not.
bool apart(const eng::ui::Bounds& a, const eng::ui::Bounds& b) {
    return a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y;
}

TEST(ScContent, TheFreshFrogWaitsOffTheLine) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    const eng::ui::Bounds frog = screenRect(app.game()->frog->findChild("Body"));
    const eng::Vec2 at = frog.centre();
    for (int n = 2; n <= 99; ++n) {
        // Clear of every leaf's round pad (its rectangle's corners are open water).
        const eng::ui::Bounds r = screenRect(app.leaf(n));
        // Half the leaf's width plus half the frog's, taking both as circles. Centres further
        // apart than this sum mean that the circles do not meet, even where the rectangles'
        // corners would.
        const float reach = r.width() / 2 + frog.width() / 2;
        EXPECT_GT((r.centre() - at).length(), reach) << n;
    }
}

TEST(ScContent, TheFrogOnALeafLeavesItsNumberInSight) {
    ScApp app;
    ASSERT_TRUE(app.play(30));
    for (int n : {22, 24}) {
        app.hop(n);
        // Measured anew after each hop, because the frog's rectangle moves with it. It must miss
        // the number's rectangle entirely while its centre stays over the leaf.
        const eng::ui::Bounds frog = screenRect(app.game()->frog->findChild("Body"));
        EXPECT_TRUE(apart(frog, screenRect(app.leaf(n)->findChild("Number")))) << n;
        EXPECT_TRUE(screenRect(app.leaf(n)).contains(frog.centre())) << n << ": it sits on its leaf";
    }
}

// The dashed frame of the kit's panel picture (800x500): what a card's buttons and words must keep inside.
eng::ui::Bounds insideTheFrame(const eng::ui::Bounds& card) {
    // The insets are measured on the 800x500 picture and stretched with the card. A card of
    // 1600x1000 doubles them: 104 on the left, 120 on the right, 140 at the bottom and 116 at the
    // top.
    const float sx = card.width() / 800, sy = card.height() / 500;
    return {{card.min.x + 52 * sx, card.min.y + 70 * sy}, {card.max.x - 60 * sx, card.max.y - 58 * sy}};
}

TEST(ScContent, ThePanelsKeepTheirButtonsAndWordsInsideTheirFrames) {
    ScApp app;
    ASSERT_TRUE(app.load("SCLevel2"));
    for (const char* name : {"StartPanel", "PausePanel", "GameOverPanel"}) {
        eng::Node* root = app.node("Panels")->findChild(name);
        ASSERT_NE(root, nullptr) << name;
        // The panel is switched on and set to full scale first, so that its rectangles are
        // measured as a child sees the open panel, whatever state the scene loads it in.
        root->setActive(true);
        root->setLocalScale({1, 1, 1});
        eng::Node* card = root->findChild("Panel");
        ASSERT_NE(card, nullptr) << name;
        const eng::ui::Bounds frame = insideTheFrame(screenRect(card));
        // Without this a card with no children would pass, as the loop below would have nothing to
        // check.
        ASSERT_GT(card->childCount(), 1u) << name;
        for (size_t k = 0; k < card->childCount(); ++k) {
            const eng::ui::Bounds r = screenRect(card->child(k));
            // The frame is an upright rectangle, so having two opposite corners inside it puts the
            // whole child inside.
            EXPECT_TRUE(frame.contains(r.min) && frame.contains(r.max))
                << name << "/" << card->child(k)->name();
        }
    }
}

TEST(ScContent, EveryScriptDescribesItsFieldsUnderTheirOwnNames) {
    // Fields are looked up by these strings, so renaming or dropping one in a script's description
    // fails here until the list follows. A field that is described but not listed goes unnoticed.
    const std::pair<const eng::ClassInfo*, std::vector<const char*>> classes[] = {
        {&ControllerScriptfrog::staticInfo(),
         {"cs",
          "frog",
          "centerObj",
          "frogPrefab",
          "vortexParticle",
          "prevLeaf",
          "currentLeaf",
          "splashParticle",
          "parentCanvas",
          "GameOverPanel",
          "pathArr",
          "snake",
          "randomstartflag",
          "changetimerflag",
          "snakeText",
          "fillImage",
          "currTargetPos",
          "jumpvalue",
          "TimeLeft",
          "snakedialogues",
          "istimerenabled",
          "isAnsweredWrongly",
          "invokeOnce",
          "isGameOver",
          "initPosition",
          "initRotation"}},
        {&TouchScript::staticInfo(), {"dir", "i", "value"}},
        {&ScoreManagerfrogGame::staticInfo(),
         {"sm", "wrongCount", "score", "addScore", "noofLives", "lifeBarImage", "Scoretext"}},
        {&SoundManagerfrog::staticInfo(),
         {"sm", "frogCroakSound", "splashSound", "snakeHiss", "buttonSound", "wellDonevoice", "asc",
          "voiceSource"}},
    };
    for (const auto& [info, fields] : classes)
        for (const char* field : fields) EXPECT_NE(info->field(field), nullptr) << info->name << "." << field;
}

// The text is built by a static function, so no scene is loaded. The three scores cover zero, the
// singular "1 point" and an ordinary plural.
TEST(ScContent, TheGameOverPanelTellsTheScore) {
    const std::pair<int, const char*> texts[] = {
        {0, "Three lives are gone.\nYou scored 0 points. Hop again?"},
        {1, "Three lives are gone.\nYou scored 1 point. Hop again?"},
        {125, "Three lives are gone.\nYou scored 125 points. Hop again?"}};
    for (const auto& [score, text] : texts) EXPECT_EQ(FinalScore::Text(score), text);
}

TEST(ScContent, BothScenesPlayMusicAndEveryClipOfTheSoundManagerIsThere) {
    for (const char* scene : {"SCMainMenuScene", "SCLevel2"}) {
        ScApp app;
        ASSERT_TRUE(app.load(scene));
        EXPECT_TRUE(app.playing("music")) << scene;
    }
    ScApp app;
    ASSERT_TRUE(app.load("SCLevel2"));
    // Read only after the scene has loaded, since the pointer belongs to the manager in that
    // scene. The null check stops the test before the clips are reached through it.
    SoundManagerfrog* sm = SoundManagerfrog::sm;
    ASSERT_NE(sm, nullptr);
    for (const eng::Clip* clip :
         {&sm->frogCroakSound, &sm->splashSound, &sm->snakeHiss, &sm->buttonSound, &sm->wellDonevoice})
        EXPECT_TRUE(clip->valid()) << clip->name();
    EXPECT_NE(sm->asc.get(), sm->voiceSource.get()) << "the voice has a channel of its own";
}

}  // namespace
}  // namespace skipcounting::test
