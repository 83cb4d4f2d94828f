// What the play scene holds is true measuring: the ruler's marks and numbers, objects per band as the game
// asks for them, homes above the ruler line and snap places below it, and each object drawn as long as it is.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "games/length/objects.h"
#include "games/length/scenes/parts.h"
#include "platform/core/assets.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/shape.h"
#include "platform/render/sprite.h"
#include "platform/ui/label.h"
#include "tests/games/length/length_app.h"

namespace length::test {
namespace {

using layout::cmToUnits;
using layout::rulerX;

// Edges are in world units with y growing upwards, so bottom is below top; overlap relies on that
// order.
struct Box {
    float left, right, bottom, top;
};

// The world box of an object's collider as it stands now (turned or not).
Box boxOf(eng::Node& n) {
    auto* c = n.get<eng::BoxCollider2D>();
    // A node without a collider yields an empty box at its position. The position is taken as the
    // centre of the collider.
    eng::Vec2 size = c ? c->size() : eng::Vec2{};
    eng::Vec3 r = n.right();
    // The node's own x axis has an x part near 1 or -1 while the object lies and near 0 while it
    // stands, so 0.5 tells the two quarter turns apart. A standing object swaps its sides: a
    // collider 9 wide and 1 high becomes a box 1 wide and 9 high.
    bool upright = std::fabs(r.x) < 0.5f;
    float w = upright ? size.y : size.x, h = upright ? size.x : size.y;
    eng::Vec3 p = n.position();
    return {p.x - w / 2, p.x + w / 2, p.y - h / 2, p.y + h / 2};
}

// The comparisons are strict, so boxes that merely touch do not overlap: one from 0 to 2 and one
// from 2 to 4 fail on 2 < 2.
bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

std::vector<eng::Node*> things(LengthApp& app) { return app.engine().findAllWithTag("Player"); }

TEST(LengthContent, EachBandHasTheObjectsTheGameAsksFor) {
    LengthApp app;
    ASSERT_TRUE(app.play(0));
    const std::vector<int> size = app.game()->size;
    // These counts add up to 18, the number of homes the next test expects.
    ASSERT_EQ(size, (std::vector<int>{2, 4, 4, 2, 2, 2, 1, 1}));
    std::vector<int> found(8, 0);
    int outside = 0;
    for (eng::Node* n : things(app)) {
        int v = n->get<Length3_ObjectMove>()->value;
        // A band leaves out its lower bound and takes in its upper one, hence v - 1 before the
        // division: 5 gives 4 / 5 = 0, 6 gives 5 / 5 = 1 and 40 gives 39 / 5 = 7. Filtering out
        // lengths beyond 2 to 40 first also keeps the index inside the eight counters.
        if (v < 2 || v > 40)
            ++outside;
        else
            ++found[size_t((v - 1) / 5)];
    }
    EXPECT_EQ(found, size);
    EXPECT_EQ(outside, 0);
}

TEST(LengthContent, HomesLieAboveTheRulerLineApartAndInViewSnapPlacesBelowIt) {
    LengthApp app;
    ASSERT_TRUE(app.play(0));
    // The homes are checked against a view of 16 to 9, centred on x = 0.
    const float halfWidth = layout::kViewHalfHeight * 16 / 9;
    std::vector<std::pair<std::string, Box>> homes;
    for (eng::Node* n : things(app)) {
        auto* m = n->get<Length3_ObjectMove>();
        Box b = boxOf(*n);
        // Objects must begin exactly where they are later sent back to, or the first trip home
        // would move them to a new place.
        EXPECT_NEAR(n->position().x, m->originPos.x, 1e-4) << n->name();
        EXPECT_NEAR(n->position().y, m->originPos.y, 1e-4) << n->name();
        EXPECT_GT(b.bottom, layout::kRulerZoneTop) << n->name() << " reaches below the ruler line at home";
        EXPECT_LT(b.top, layout::kHomeTop) << n->name() << " runs under the task label";
        EXPECT_GT(b.left, -halfWidth) << n->name();
        EXPECT_LT(b.right, halfWidth) << n->name();
        // An object let go above this line goes home, so its snap place has to lie below it.
        EXPECT_LT(m->endPos.y, layout::kRulerZoneTop) << n->name();
        // Each box is compared with those stored before it, which covers each pair once: 17 + 16 +
        // ... + 1 = 153 checks for 18 objects.
        for (auto& [other, ob] : homes) EXPECT_FALSE(overlap(b, ob)) << n->name() << " lies on " << other;
        homes.emplace_back(n->name(), b);
    }
    EXPECT_EQ(homes.size(), 18u);
}

// The picture's box has the object's proportions, and on the ruler it runs from the 0 mark to the mark of
// its length with its lower side on the marked edge.
TEST(LengthContent, EveryObjectOnTheRulerEndsAtTheMarkOfItsLength) {
    LengthApp app;
    ASSERT_TRUE(app.play(0));
    // The names are gathered before anything moves, and each node is looked up again by name,
    // because laying one object down also sends the others home.
    std::vector<std::string> names;
    for (eng::Node* n : things(app)) names.push_back(n->name());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(app.layOnRuler(name));
        eng::Node* n = app.node(name);
        auto* sprite = n->get<eng::Sprite>();
        const int value = n->get<Length3_ObjectMove>()->value;
        EXPECT_NEAR(sprite->size.x, cmToUnits(float(value)), 1e-4);
        // The edges below are worked out from the unturned picture size, which is only right while
        // the object's x axis points along the ruler.
        EXPECT_NEAR(n->right().x, 1, 1e-4) << "it must lie along the ruler";
        const float left = n->position().x - sprite->size.x / 2, right = n->position().x + sprite->size.x / 2;
        EXPECT_NEAR(left, rulerX(0), 1e-4);
        EXPECT_NEAR(right, rulerX(float(value)), 1e-4);
        EXPECT_NEAR(n->position().y - sprite->size.y / 2, layout::kRulerTop, 1e-4);

        // The proportions come from the picture file itself. A file that can't be opened leaves
        // the text empty, so the search for the viewBox fails the test before m is read.
        std::ifstream file(eng::assetPath(sprite->picture));
        std::stringstream svg;
        svg << file.rdbuf();
        std::smatch m;
        const std::string text = svg.str();
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(viewBox="0 0 ([0-9.]+) ([0-9.]+)\")")));
        EXPECT_NEAR(std::stof(m[1]) / std::stof(m[2]), sprite->size.x / sprite->size.y, 1e-3);
    }
}

TEST(LengthContent, TheRulerHasCentimetreAndHalfCentimetreMarksAndNumbersFrom0To40) {
    LengthApp app;
    ASSERT_TRUE(app.play(0));
    eng::Node* marks = app.node("Marks");
    ASSERT_TRUE(marks);
    // Keyed by name, so two marks with the same name would count once and the total would fall
    // short of 81: 41 whole centimetres, 0 to 40, and 40 halves between them.
    std::map<std::string, float> markX;
    for (size_t i = 0; i < marks->childCount(); ++i) {
        eng::Node* m = marks->child(i);
        ASSERT_TRUE(m->get<eng::Shape>());
        markX[m->name()] = m->position().x;
        // The position is the middle of the mark, so half its height is added to reach its upper
        // end.
        EXPECT_NEAR(m->position().y + m->get<eng::Shape>()->size.y / 2, layout::kRulerTop, 1e-4)
            << m->name() << " hangs from the marked edge";
    }
    EXPECT_EQ(markX.size(), 81u);
    for (int cm = 0; cm <= 40; ++cm) {
        SCOPED_TRACE(cm);
        // Looking up a name that is not in the map gives 0 instead of failing, so a missing mark
        // shows up as a wrong position.
        EXPECT_NEAR(markX["Cm" + std::to_string(cm)], rulerX(float(cm)), 1e-4);
        if (cm < 40) {
            EXPECT_NEAR(markX["HalfCm" + std::to_string(cm)], rulerX(cm + 0.5f), 1e-4);
        }
        const std::string number = "RulerNumbers/Number" + std::to_string(cm);
        EXPECT_EQ(app.text(number), std::to_string(cm));
        // The marks stand in world units but the numbers are placed on the screen, so the expected
        // place is converted first and half a screen unit is allowed.
        EXPECT_NEAR(app.node(number)->position().x, layout::screenX(rulerX(float(cm))), 0.5f);
    }
    // The ruler's body reaches past both end marks.
    auto* body = app.node("Ruler")->get<eng::Sprite>();
    EXPECT_LT(app.node("Ruler")->position().x - body->size.x / 2, rulerX(0));
    EXPECT_GT(app.node("Ruler")->position().x + body->size.x / 2, rulerX(40));
}

// The demonstration's key slides to a fixed point; lying there it must start on the ruler's 0.
TEST(LengthContent, TheDemonstrationKeyEndsWithItsLeftEndOnZero) {
    const ThingToMeasure& key = demonstrationKey();
    // The key's position is its middle, so half its length is taken off to find its left end. The
    // -6.81 and -3.4 must be the same as the point the demonstration slides it to.
    const float left = -6.81f - cmToUnits(float(key.cm)) / 2;
    EXPECT_NEAR(left, rulerX(0), 0.02f);
    EXPECT_NEAR(-3.4f - cmToUnits(key.thicknessCm) / 2, layout::kRulerTop, 0.02f);
    EXPECT_GT(key.home.y - cmToUnits(key.thicknessCm) / 2, layout::kRulerZoneTop);
}

}  // namespace
}  // namespace length::test
