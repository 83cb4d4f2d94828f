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
    // What a root canvas's layout was made from: the view, the canvas and its camera, and for every node of
    // the tree (in layout order) its place in the tree, its transform and the fields of its rectangle and
    // group. A layout made from the same inputs would come out the same.
    struct Snapshot {
        struct Key {
            float viewWidth = 0, viewHeight = 0;
            int mode = -1;
            float planeDistance = 0;
            int sortingOrder = 0;
            Vec2 referenceResolution;
            const void* camera = nullptr;
            Vec3 cameraPos;
            Quat cameraRot;
            bool orthographic = false;
            float viewSize = 0, fieldOfView = 0;
            Vec3 parentPos;
            Quat parentRot;
            Vec3 parentScale;
            bool operator==(const Key&) const = default;
        };
        struct Entry {
            const Node* node = nullptr;
            const Rect* rect = nullptr;
            const void* group = nullptr;
            const void* image = nullptr;
            Vec3 localPosition;
            Quat localRotation;
            Vec3 localScale;
            size_t children = 0;
            bool live = false;  // active and not destroyed: its children follow it in the list
            Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
            float alpha = 1;
            bool blocks = true, interactable = true, raycastTarget = true;
        };
        Key key;
        std::vector<Entry> entries;
    };

    // Lays out a root canvas's tree and appends its elements, if asked; records what it was made from, if
    // asked.
    static void canvas(Canvas& canvas, std::vector<UiElement>* out, Snapshot* snapshot = nullptr);
    // Whether a layout of the canvas now would come out as the one recorded. Only changes that do not mark
    // the UI stale count (see uiChanged): moved, turned or scaled nodes, written rectangle and group fields,
    // nodes re-parented or re-ordered, the camera, the view.
    static bool unchanged(Canvas& canvas, const Snapshot& snapshot);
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
                      std::vector<UiElement>* out, std::vector<Snapshot::Entry>* rec);
    static Snapshot::Key keyOf(Canvas& canvas);
    static void record(Node& n, const Parts& parts, bool live, std::vector<Snapshot::Entry>& rec);
    static bool same(Node& n, const Snapshot::Entry*& at, const Snapshot::Entry* end);
};

}  // namespace eng::ui
