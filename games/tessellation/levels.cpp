#include "games/tessellation/levels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/kit/look.h"

namespace tessellation {

namespace {
namespace kit = eng::kit;
using eng::Vec2;
const float kRoot3 = std::sqrt(3.0f);

struct Builder {
    LevelPlan plan;
    std::vector<eng::Color> colours;

    void place(Shape s, Vec2 centre, Vec2 size) { plan.places.push_back({s, centre, size}); }
    void place(Shape s, Vec2 centre, float width) { place(s, centre, {width, width / info(s).aspect}); }
    // Pieces for every place, coloured in turn, then the two that fit nowhere; shuffled by a fixed rule so
    // that the palette never lists pieces in the order of the places.
    LevelPlan finish(std::vector<PiecePlan> strangers) {
        // The picture is moved so that its middle is the board's middle.
        Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        Vec2 hi{-lo.x, -lo.y};
        for (const PlacePlan& p : plan.places) {
            lo = {std::min(lo.x, p.centre.x - p.size.x / 2), std::min(lo.y, p.centre.y - p.size.y / 2)};
            hi = {std::max(hi.x, p.centre.x + p.size.x / 2), std::max(hi.y, p.centre.y + p.size.y / 2)};
        }
        const Vec2 shift = kBoardCentre - (lo + hi) * 0.5f;
        for (PlacePlan& p : plan.places) p.centre = p.centre + shift;

        std::vector<PiecePlan> pieces;
        for (size_t i = 0; i < plan.places.size(); ++i)
            pieces.push_back({plan.places[i].shape, plan.places[i].size, colours[i % colours.size()]});
        for (PiecePlan& s : strangers) pieces.push_back(s);
        std::vector<std::pair<uint32_t, size_t>> order;
        for (size_t i = 0; i < pieces.size(); ++i) order.push_back({uint32_t(i + 1) * 2654435761u, i});
        std::sort(order.begin(), order.end());
        for (auto& [key, i] : order) plan.pieces.push_back(pieces[i]);
        return plan;
    }
};

PiecePlan stranger(Shape s, float width, eng::Color colour) {
    return {s, {width, width / info(s).aspect}, colour};
}

// Nine squares: a patchwork quilt.
LevelPlan quilt() {
    Builder b{{"Quilt"},
              {kit::kCoral, kit::kSun, kit::kSky, kit::kSun, kit::kBerry, kit::kSun, kit::kSky, kit::kSun,
               kit::kCoral}};
    const float s = 150;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) b.place(Shape::Square, {i * s, j * s}, s);
    return b.finish(
        {stranger(Shape::TriangleUp, 150, kit::kGrass), stranger(Shape::Hexagon, 150, kit::kTeal)});
}

// A brick wall in running bond: bricks and half bricks, each row shifted by half a brick.
LevelPlan brickWall() {
    Builder b{{"BrickWall"},
              {kit::kCoral, kit::kOrange, kit::kBrown, kit::kCoral, kit::kOrange, kit::kBrown}};
    const float u = 115;
    for (int r = 0; r < 4; ++r) {
        const float y = r * u;
        if (r % 2 == 0) {
            b.place(Shape::RectWide, {u, y}, {2 * u, u});
            b.place(Shape::Square, {2.5f * u, y}, {u, u});
        } else {
            b.place(Shape::Square, {0.5f * u, y}, {u, u});
            b.place(Shape::RectWide, {2 * u, y}, {2 * u, u});
        }
    }
    return b.finish(
        {stranger(Shape::RectTall, 115, kit::kCoral), stranger(Shape::TriangleDown, 150, kit::kSky)});
}

// A basket weave: four blocks of two dominoes, lying and standing in turn.
LevelPlan basketWeave() {
    Builder b{{"BasketWeave"}, {kit::kBrown, kit::kSun, kit::kOrange, kit::kSun}};
    const float u = 110;
    for (int by = 0; by < 2; ++by)
        for (int bx = 0; bx < 2; ++bx) {
            const Vec2 o{2 * u * bx, 2 * u * by};
            if ((bx + by) % 2 == 0) {
                b.place(Shape::RectWide, o + Vec2{u, 0.5f * u}, {2 * u, u});
                b.place(Shape::RectWide, o + Vec2{u, 1.5f * u}, {2 * u, u});
            } else {
                b.place(Shape::RectTall, o + Vec2{0.5f * u, u}, {u, 2 * u});
                b.place(Shape::RectTall, o + Vec2{1.5f * u, u}, {u, 2 * u});
            }
        }
    return b.finish(
        {stranger(Shape::Square, 110, kit::kBrown), stranger(Shape::RhombusRight, 190, kit::kSun)});
}

// A row of four squares with seven triangles on top, the way tents stand on a row of crates.
LevelPlan tents() {
    Builder b{{"Tents"},
              {kit::kOrange, kit::kCoral, kit::kSun, kit::kBerry, kit::kGrass, kit::kTeal, kit::kSky}};
    const float s = 160, h = s * kRoot3 / 2;
    for (int i = 0; i < 4; ++i) b.place(Shape::Square, {i * s + s / 2, s / 2}, s);
    for (int i = 0; i < 4; ++i) b.place(Shape::TriangleUp, {i * s + s / 2, s + h / 2}, s);
    for (int i = 0; i < 3; ++i) b.place(Shape::TriangleDown, {(i + 1) * s, s + h / 2}, s);
    return b.finish({stranger(Shape::Hexagon, 160, kit::kPurple), stranger(Shape::Octagon, 150, kit::kSun)});
}

// A big triangle cut into nine small ones: six standing up, three upside down.
LevelPlan pyramid() {
    Builder b{{"Pyramid"}, {kit::kSun, kit::kOrange, kit::kSun, kit::kCoral, kit::kSun, kit::kOrange}};
    const float w = 170, h = w * kRoot3 / 2;
    for (int r = 0; r < 3; ++r) {
        const float left = r * w / 2, y = r * h + h / 2;
        for (int k = 0; k < 3 - r; ++k) b.place(Shape::TriangleUp, {left + k * w + w / 2, y}, w);
        for (int k = 0; k < 2 - r; ++k) b.place(Shape::TriangleDown, {left + (k + 1) * w, y}, w);
    }
    return b.finish({stranger(Shape::Diamond, 130, kit::kTeal), stranger(Shape::Square, 140, kit::kSky)});
}

// Octagons with little squares standing on a corner between them: a tiled floor.
LevelPlan floorTiles() {
    Builder b{{"FloorTiles"},
              {kit::kTeal, kit::kSky, kit::kTeal, kit::kSky, kit::kTeal, kit::kSky, kit::kTeal, kit::kSky,
               kit::kTeal}};
    const float w = 150, d = 2 * w / (2 + std::sqrt(2.0f));
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) b.place(Shape::Octagon, {i * w, j * w}, w);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) b.place(Shape::Diamond, {(i + 0.5f) * w, (j + 0.5f) * w}, d);
    LevelPlan plan =
        b.finish({stranger(Shape::Hexagon, 150, kit::kTeal), stranger(Shape::Square, 88, kit::kSun)});
    for (PiecePlan& p : plan.pieces)
        if (p.shape == Shape::Diamond) p.colour = kit::kSun;  // the small squares all alike
    return plan;
}

// Four rows of rhombi leaning right and left in turn: a chevron band.
LevelPlan chevrons() {
    Builder b{{"Chevrons"}, {kit::kPurple, kit::kBerry, kit::kPurple, kit::kBerry}};
    const float a = 130, h = a * kRoot3 / 2;
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 2; ++j)
            b.place(k % 2 == 0 ? Shape::RhombusRight : Shape::RhombusLeft, {j * a + 0.75f * a, k * h + h / 2},
                    1.5f * a);
    return b.finish(
        {stranger(Shape::Square, 120, kit::kPurple), stranger(Shape::TriangleUp, 140, kit::kBerry)});
}

// Four cubes seen from a corner, each of three rhombi: tumbling blocks.
LevelPlan cubes() {
    Builder b{{"Cubes"}, {kit::kSun, kit::kCoral, kit::kBrown}};
    const float r = 130, w = kRoot3 * r;
    const Vec2 centres[4] = {{0, 0}, {w, 0}, {w / 2, 1.5f * r}, {1.5f * w, 1.5f * r}};
    for (Vec2 c : centres) {
        b.place(Shape::CubeTop, {c.x, c.y + r / 2}, {w, r});
        b.place(Shape::CubeLeft, {c.x - w / 4, c.y - r / 4}, {w / 2, 1.5f * r});
        b.place(Shape::CubeRight, {c.x + w / 4, c.y - r / 4}, {w / 2, 1.5f * r});
    }
    return b.finish({stranger(Shape::Hexagon, 180, kit::kSun), stranger(Shape::Diamond, 150, kit::kCoral)});
}

// Four squares, each cut corner to corner: a windmill of eight right triangles.
LevelPlan windmill() {
    Builder b{{"Windmill"}, {kit::kSky, kit::kSun, kit::kGrass, kit::kSun}};
    const float s = 215;
    struct Cut {
        Vec2 at;
        Shape a, b;
    };
    for (const Cut& c : {Cut{{0, 0}, Shape::CornerBottomLeft, Shape::CornerTopRight},
                         Cut{{s, 0}, Shape::CornerBottomRight, Shape::CornerTopLeft},
                         Cut{{0, s}, Shape::CornerBottomRight, Shape::CornerTopLeft},
                         Cut{{s, s}, Shape::CornerBottomLeft, Shape::CornerTopRight}}) {
        b.place(c.a, c.at, s);
        b.place(c.b, c.at, s);
    }
    return b.finish({stranger(Shape::Square, 150, kit::kSky), stranger(Shape::TriangleUp, 200, kit::kGrass)});
}

// Seven hexagons: one in the middle and six around it, a flower of a honeycomb.
LevelPlan flower() {
    Builder b{{"Flower"},
              {kit::kSun, kit::kBerry, kit::kBerry, kit::kBerry, kit::kBerry, kit::kBerry, kit::kBerry}};
    const float r = 90, h = kRoot3 * r;
    const Vec2 centres[7] = {{0, 0},
                             {0, h},
                             {0, -h},
                             {1.5f * r, h / 2},
                             {1.5f * r, -h / 2},
                             {-1.5f * r, h / 2},
                             {-1.5f * r, -h / 2}};
    for (Vec2 c : centres) b.place(Shape::Hexagon, c, 2 * r);
    return b.finish({stranger(Shape::Octagon, 170, kit::kBerry), stranger(Shape::Square, 140, kit::kSun)});
}
}  // namespace

bool fits(const PiecePlan& piece, const PlacePlan& place) {
    return piece.shape == place.shape && std::abs(piece.size.x - place.size.x) < 0.5f &&
           std::abs(piece.size.y - place.size.y) < 0.5f;
}

const std::vector<LevelPlan>& levelPlans() {
    static const std::vector<LevelPlan> plans = {quilt(),    brickWall(),  basketWeave(), tents(),
                                                 pyramid(),  floorTiles(), chevrons(),    cubes(),
                                                 windmill(), flower()};
    return plans;
}

}  // namespace tessellation
