/*
 * Holds the geometry of the shapes in one table and answers questions from it: the proportions,
 * the picture paths and the outline used for hits. Both picture functions and hitShape() go
 * through info(), so a shape's row is the one place to change it.
 */
#include "games/tessellation/shapes.h"

#include <cmath>
#include <map>

namespace tessellation {

namespace {
const float kRoot3 = std::sqrt(3.0f);
const float kCut = 1 / (2 + std::sqrt(2.0f));  // an octagon's corner cut, of its width

// Each row gives the file name part, width divided by height, and the corners as fractions of the
// rectangle, counter-clockwise with y upwards. A triangle 160 wide is thus 160 / 1.155, about 139,
// high.
const std::map<Shape, ShapeInfo>& table() {
    static const std::map<Shape, ShapeInfo> shapes = {
        {Shape::Square, {"square", 1, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        {Shape::RectWide, {"rect_wide", 2, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        {Shape::RectTall, {"rect_tall", 0.5f, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        {Shape::TriangleUp, {"triangle_up", 2 / kRoot3, {{0, 0}, {1, 0}, {0.5f, 1}}}},
        {Shape::TriangleDown, {"triangle_down", 2 / kRoot3, {{0, 1}, {0.5f, 0}, {1, 1}}}},
        {Shape::Hexagon,
         {"hexagon", 2 / kRoot3, {{0.25f, 0}, {0.75f, 0}, {1, 0.5f}, {0.75f, 1}, {0.25f, 1}, {0, 0.5f}}}},
        {Shape::Octagon,
         {"octagon",
          1,
          {{kCut, 0},
           {1 - kCut, 0},
           {1, kCut},
           {1, 1 - kCut},
           {1 - kCut, 1},
           {kCut, 1},
           {0, 1 - kCut},
           {0, kCut}}}},
        {Shape::Diamond, {"diamond", 1, {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}}},
        {Shape::RhombusRight, {"rhombus_right", 3 / kRoot3, {{0, 0}, {2 / 3.0f, 0}, {1, 1}, {1 / 3.0f, 1}}}},
        {Shape::RhombusLeft, {"rhombus_left", 3 / kRoot3, {{1 / 3.0f, 0}, {1, 0}, {2 / 3.0f, 1}, {0, 1}}}},
        {Shape::CubeTop, {"cube_top", kRoot3, {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}}},
        {Shape::CubeLeft, {"cube_left", kRoot3 / 3, {{0, 1 / 3.0f}, {1, 0}, {1, 2 / 3.0f}, {0, 1}}}},
        {Shape::CubeRight, {"cube_right", kRoot3 / 3, {{0, 0}, {1, 1 / 3.0f}, {1, 1}, {0, 2 / 3.0f}}}},
        {Shape::CornerBottomLeft, {"corner_bl", 1, {{0, 0}, {1, 0}, {0, 1}}}},
        {Shape::CornerBottomRight, {"corner_br", 1, {{0, 0}, {1, 0}, {1, 1}}}},
        {Shape::CornerTopLeft, {"corner_tl", 1, {{0, 0}, {1, 1}, {0, 1}}}},
        {Shape::CornerTopRight, {"corner_tr", 1, {{1, 0}, {1, 1}, {0, 1}}}},
    };
    return shapes;
}
}  // namespace

// A shape without a row makes at() throw, so a new Shape needs one. The reference stays valid
// because the table is static and constant.
const ShapeInfo& info(Shape shape) { return table().at(shape); }

std::string piecePicture(Shape shape) {
    return std::string("games/tessellation/art/piece_") + info(shape).name + ".svg";
}

std::string placePicture(Shape shape) {
    return std::string("games/tessellation/art/place_") + info(shape).name + ".svg";
}

// Flattens the corners to x, y pairs in order: TriangleUp gives 0, 0, 1, 0, 0.5, 1.
std::vector<float> hitShape(Shape shape) {
    std::vector<float> flat;
    for (eng::Vec2 c : info(shape).corners) {
        flat.push_back(c.x);
        flat.push_back(c.y);
    }
    return flat;
}

}  // namespace tessellation
