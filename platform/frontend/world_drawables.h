#pragma once
// The world's sprites and shapes in drawing order: collectDrawOrder (draw_order.h) without the particles and
// canvases between them.

#include <vector>

namespace eng {

class Engine;
class Node;
class Shape;
class Sprite;

struct WorldDrawable {
    const Sprite* sprite = nullptr;  // exactly one of sprite and shape is set
    const Shape* shape = nullptr;
    const Node* node = nullptr;
    int sortingOrder = 0;
};

// Visible, enabled sprites and shapes on active nodes, ordered by sortingOrder, then hierarchy order.
void collectWorldDrawables(Engine& engine, std::vector<WorldDrawable>& out);

}  // namespace eng
