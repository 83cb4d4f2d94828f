#pragma once
// A picture laid on a flat rectangle of the world: the node's local x-y plane, centred on the node and turned
// with it (a floor turned 90 degrees about x, a wall, a fence side). Unlike a sprite, which always faces the
// screen, it is seen in perspective. Drawn with sprites and shapes, in the same order.
//
// `tiles` repeats the picture across the rectangle (whole numbers, at least 1 each way). Each tile is cut
// into `subdivisions` x `subdivisions` cells whose corners are projected one by one: a picture mapped onto
// two large triangles would bend along their shared edge and swim as the camera moves.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

class Camera;
class Node;

class WorldQuad final : public ComponentOf<WorldQuad> {
public:
    std::string picture;  // art file relative to the project root; empty fills with the colour
    Vec2 size{1, 1};      // world units, before the node's scale
    Color color;          // tint, multiplied into the picture
    Vec2 tiles{1, 1};
    int subdivisions = 8;
    int sortingOrder = 0;
    bool visible = true;

    static void describe(Describe<WorldQuad>& d) {
        d.name("WorldQuad")
            .field("picture", &WorldQuad::picture)
            .field("size", &WorldQuad::size)
            .field("color", &WorldQuad::color)
            .field("tiles", &WorldQuad::tiles)
            .field("subdivisions", &WorldQuad::subdivisions)
            .field("sortingOrder", &WorldQuad::sortingOrder)
            .field("visible", &WorldQuad::visible);
    }
};

// One corner of a projected triangle: where it lands in logical view pixels (origin bottom left) and where
// it lies in its tile of the picture (u right, v up, both 0..1).
struct QuadVertex {
    Vec2 screen;
    Vec2 uv;
    bool operator==(const QuadVertex&) const = default;
};

struct QuadMesh {
    std::vector<QuadVertex> triangles;  // three corners each
    Vec2 tileSize;                      // the largest bounding box of one tile on screen, pixels
};

// The quad through the camera, as triangles. Cells with a corner behind the camera's near plane or past its
// far plane are left out.
void projectQuad(const Camera& camera, const Node& node, const WorldQuad& quad, QuadMesh& out);

}  // namespace eng
