#pragma once
// The shapes of the game's pieces and places: each one's outline as corners in fractions of its rectangle
// ((0, 0) bottom left), its width over its height, and its pictures. These shapes tile the plane; a level
// lays them edge to edge.

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace tessellation {

enum class Shape {
    Square,
    RectWide,
    RectTall,
    TriangleUp,
    TriangleDown,
    Hexagon,  // flat top and bottom
    Octagon,
    Diamond,  // a square standing on a corner
    RhombusRight,
    RhombusLeft,
    CubeTop,  // the three faces of a cube seen from above its corner
    CubeLeft,
    CubeRight,
    CornerBottomLeft,  // half a square, its right angle in that corner
    CornerBottomRight,
    CornerTopLeft,
    CornerTopRight,
};

struct ShapeInfo {
    const char* name;  // "triangle_up": the pictures piece_<name>.svg and place_<name>.svg
    float aspect;      // width over height
    std::vector<eng::Vec2> corners;
};

const ShapeInfo& info(Shape shape);
std::string piecePicture(Shape shape);
std::string placePicture(Shape shape);
// The corners as the x, y pairs an image's hit shape takes.
std::vector<float> hitShape(Shape shape);

}  // namespace tessellation
