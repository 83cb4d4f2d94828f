// The ten level templates: their place counts, the lists of pieces each place takes, a complete placement
// played through to a win, and the tiling itself (places edge to edge, never overlapping).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "games/tessellation/levels.h"
#include "platform/core/assets.h"
#include "platform/ui/rect.h"
#include "tests/games/tessellation/tess_app.h"

namespace tessellation::test {
namespace {

constexpr int kPlaces[10] = {9, 8, 8, 11, 9, 13, 8, 12, 8, 7};

// A place's outline on the board.
std::vector<eng::Vec2> outline(const PlacePlan& p) {
    std::vector<eng::Vec2> out;
    for (eng::Vec2 c : info(p.shape).corners)
        out.push_back(p.centre - p.size * 0.5f + eng::Vec2{c.x * p.size.x, c.y * p.size.y});
    return out;
}
bool inside(eng::Vec2 q, const std::vector<eng::Vec2>& p) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i].y > q.y) != (p[j].y > q.y) &&
            q.x < p[i].x + (q.y - p[i].y) * (p[j].x - p[i].x) / (p[j].y - p[i].y))
            in = !in;
    return in;
}

class TessTemplate : public testing::TestWithParam<int> {};

TEST(TessContent, TenTemplatesInTheOrderOfThePlaceCounts) {
    ASSERT_EQ(levelPlans().size(), 10u);
    for (int level = 0; level < 10; ++level)
        EXPECT_EQ(levelPlans()[size_t(level)].places.size(), size_t(kPlaces[level])) << level;
}

TEST_P(TessTemplate, PlaysToAWinWithExactlyItsPlaces) {
    const int level = GetParam();
    SCOPED_TRACE(levelPlans()[size_t(level)].name);
    TessApp app;
    app.prefs().setInt("Tess2Score", 0);
    ASSERT_TRUE(app.play(level));
    EXPECT_EQ(app.manager()->numberOfPlaces, kPlaces[level]);
    ASSERT_EQ(app.placeCount(), size_t(kPlaces[level]));
    // Every list is non-empty and holds pieces of this level's own palette.
    eng::Node* content = app.node("tag:onPanel");
    for (size_t i = 0; i < app.placeCount(); ++i) {
        const auto& objs = app.place(i)->get<Tess2ItemSlot>()->Objs;
        EXPECT_FALSE(objs.empty()) << "place " << i;
        for (const auto& obj : objs) EXPECT_TRUE(obj && obj->parent() == content) << "place " << i;
    }
    const auto placement = app.placement();
    ASSERT_EQ(placement.size(), size_t(kPlaces[level]));
    // Pieces to spare: the palette always offers two that fit nowhere.
    EXPECT_EQ(app.pieceCount(), placement.size() + 2);
    for (auto [i, k] : placement) {
        ASSERT_TRUE(app.putOn(k, i));
        eng::Node* piece = app.piece(k);
        EXPECT_EQ(piece->tag(), "atPlace") << "piece " << k << " on place " << i;
        EXPECT_FALSE(piece->get<eng::ui::Image>()->raycastTarget);
        const eng::Vec2 a = piece->get<eng::ui::Rect>()->anchoredPosition;
        const eng::Vec2 b = app.place(i)->get<eng::ui::Rect>()->anchoredPosition;
        EXPECT_NEAR(a.x, b.x, 0.01) << "piece " << k;
        EXPECT_NEAR(a.y, b.y, 0.01) << "piece " << k;
        app.wait(0.1);  // the drag end's return would have come by now
        EXPECT_EQ(piece->tag(), "atPlace") << "piece " << k << " kept";
    }
    ASSERT_TRUE(app.submit());
    EXPECT_TRUE(app.active("CorrectScreen"));
    EXPECT_EQ(app.prefs().getInt("Tess2Score", -1), 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, TessTemplate, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "_" + levelPlans()[size_t(info.param)].name;
                         });

// The places tile the picture: no two overlap, and each lies edge to edge with a neighbour.
TEST(TessContent, PlacesLieEdgeToEdgeWithoutOverlapping) {
    for (const LevelPlan& plan : levelPlans()) {
        SCOPED_TRACE(plan.name);
        for (size_t i = 0; i < plan.places.size(); ++i) {
            const auto a = outline(plan.places[i]);
            EXPECT_TRUE(std::filesystem::exists(eng::assetPath(placePicture(plan.places[i].shape))));
            for (size_t j = i + 1; j < plan.places.size(); ++j) {
                const auto b = outline(plan.places[j]);
                // The middle of one shape never lies inside another, nor does any point part-way to a corner.
                eng::Vec2 mid;
                for (eng::Vec2 c : a) mid += c;
                mid = mid / float(a.size());
                for (eng::Vec2 c : a)
                    EXPECT_FALSE(inside(mid + (c - mid) * 0.9f, b)) << "places " << i << " and " << j;
                EXPECT_FALSE(inside(mid, b)) << "places " << i << " and " << j;
            }
        }
        // Edge to edge: every place shares the middle of one of its edges with a neighbour's boundary.
        auto onEdge = [](eng::Vec2 q, const std::vector<eng::Vec2>& p) {
            for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
                const eng::Vec2 d = p[i] - p[j], e = q - p[j];
                const float len = std::sqrt(d.x * d.x + d.y * d.y);
                const float t = (d.x * e.x + d.y * e.y) / (len * len);
                if (std::abs(d.x * e.y - d.y * e.x) / len < 0.5f && t > -0.01f && t < 1.01f) return true;
            }
            return false;
        };
        for (size_t i = 0; i < plan.places.size(); ++i) {
            const auto a = outline(plan.places[i]);
            bool touches = false;
            for (size_t c = 0, d = a.size() - 1; c < a.size() && !touches; d = c++)
                for (size_t j = 0; j < plan.places.size() && !touches; ++j)
                    touches = j != i && onEdge((a[c] + a[d]) * 0.5f, outline(plan.places[j]));
            EXPECT_TRUE(touches) << "place " << i << " shares an edge";
        }
        for (const PiecePlan& p : plan.pieces)
            EXPECT_TRUE(std::filesystem::exists(eng::assetPath(piecePicture(p.shape))));
    }
}

TEST(TessContent, EveryPlaceLiesWhereADropIsKept) {
    // Above the palette's band (anchored y above -125 on the board) and inside the band of the view that
    // a drag end keeps (0.1 to 0.9 across, not above the top).
    for (const LevelPlan& plan : levelPlans())
        for (const PlacePlan& p : plan.places) {
            SCOPED_TRACE(plan.name);
            EXPECT_GT(p.centre.y - p.size.y / 2, Tess2DragDrop::kPaletteTop);
            EXPECT_LT(p.centre.y + p.size.y / 2, 540 - 116);  // under the top strip
            EXPECT_GT(p.centre.x - p.size.x / 2, -0.4f * 1920);
            EXPECT_LT(p.centre.x + p.size.x / 2, 0.4f * 1920);
        }
}

}  // namespace
}  // namespace tessellation::test
