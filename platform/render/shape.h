#pragma once
// A plain filled rectangle or circle in the world, centred on its node: ground, bars and placeholders that
// need no art. Drawn with sprites, in the same order.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

enum class ShapeKind { Rectangle, Circle };

class Shape final : public ComponentOf<Shape> {
public:
    ShapeKind kind = ShapeKind::Rectangle;
    Vec2 size{1, 1};  // world units, before the node's scale; a circle fits in it (an ellipse if not square)
    Color color;
    int sortingOrder = 0;
    bool visible = true;

    static void describe(Describe<Shape>& d) {
        d.name("Shape")
            .field("kind", &Shape::kind)
            .field("size", &Shape::size)
            .field("color", &Shape::color)
            .field("sortingOrder", &Shape::sortingOrder)
            .field("visible", &Shape::visible);
    }
};

}  // namespace eng
