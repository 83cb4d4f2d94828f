#pragma once
// The layout pass: places every rectangle of a canvas tree from its anchors, keeps the nodes' world positions
// at the rectangles' centres, and lists the elements in drawing order (back to front).

#include <utility>
#include <vector>

#include "platform/core/math.h"

#include "platform/ui/ui_element.h"

namespace eng::ui {

class Canvas;
class Rect;
struct Parts;

class Layout {
public:
    // Lays out a root canvas's tree and appends its elements, if asked.
    static void canvas(Canvas& canvas, std::vector<UiElement>* out);
    // Lays out the elements from the rect's root canvas down to the rect, and the rect's own subtree when
    // asked; false when the rect is under no canvas.
    static bool path(Rect& rect, bool subtree);

private:
    struct Map;
    struct Frame;
    struct Root;
    static Root prepare(Canvas& canvas);
    // A canvas whose render mode changed since its last layout: notes where its children are on screen and
    // stands the canvas where it was seen; then, once it is placed, moves the children back there.
    static void switchMode(Canvas& canvas, std::vector<std::pair<Node*, Vec2>>& kept);
    static void keepOnScreen(Canvas& canvas, const std::vector<std::pair<Node*, Vec2>>& kept);
    static Frame step(Node& n, const Frame& parent, const Parts& parts, const Map& map);
    static void placeRect(Rect& r, Node& n, const Frame& parent, Frame& f, const Map& map);
    static void gate(Frame& f, Node& n, const Parts& parts);
    // parent: the frame above the node, whose clip applies to it (its own scroll view clips its children
    // only).
    static void emit(Node& n, Rect& rect, const Parts& parts, const Frame& parent, const Frame& f,
                     const Map& map, const Canvas& canvas, std::vector<UiElement>& out);
    static void visit(Node& n, const Frame& parent, const Map& map, const Canvas& canvas,
                      std::vector<UiElement>* out);
};

}  // namespace eng::ui
