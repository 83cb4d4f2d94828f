#pragma once
// The layout pass: places every rectangle of a canvas tree from its anchors, keeps the nodes' world positions
// at the rectangles' centres, and lists the elements in drawing order (back to front).

#include <memory>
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
    // What a root canvas's layout was made from and what it made: the view, the canvas and its camera, and
    // for every node of the tree (in layout order) its place in the tree, its transform, the fields of its
    // rectangle, group and image, and the frame it passed to its children.
    class Snapshot {
    public:
        Snapshot();
        ~Snapshot();
        Snapshot(Snapshot&&) noexcept;
        Snapshot& operator=(Snapshot&&) noexcept;

    private:
        friend class Layout;
        struct Store;
        std::unique_ptr<Store> store_;
    };
    struct Update {
        size_t nodes = 0;  // nodes laid out again
        // The range of the canvas's elements that was rewritten (empty when none).
        size_t firstElement = 0, endElement = 0;
        bool redo = false;  // the canvas as a whole must be laid out again
    };

    // Lays out a root canvas's tree and appends its elements, if asked; records what it was made from, if
    // asked, and then returns the number of nodes laid out.
    static size_t canvas(Canvas& canvas, std::vector<UiElement>* out, Snapshot* snapshot = nullptr);
    // Lays out again, in place, each subtree of the canvas whose node moved, turned or was scaled, or whose
    // rectangle, group or image fields were written since the snapshot, rewriting the canvas's elements
    // (as `canvas` listed them) and the snapshot. A world canvas whose axes in the world are as they were
    // (its camera moved or turned, or an ancestor carried it along) keeps its layout and only comes to
    // another place on screen. Asks for the whole canvas again when the view, the camera's lens, the canvas
    // itself or the shape of its tree (nodes shown, hidden, re-parented, re-ordered) changed. Changes that
    // mark the UI stale (parts added, removed, enabled or disabled) are not looked for.
    static Update update(Canvas& canvas, Snapshot& snapshot, std::vector<UiElement>& elements);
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
    // Fills in the element of a node with a rectangle; false when the node shows nothing and takes no hits.
    // parent: the frame above the node, whose clip applies to it (its own scroll view clips its children
    // only).
    static bool element(UiElement& e, Node& n, Rect& rect, const Parts& parts, const Frame& parent,
                        const Frame& f, const Map& map, const Canvas& canvas);
    struct Entry;
    struct Key;
    struct Pass;
    static void visit(Node& n, const Frame& parent, const Map& map, const Canvas& canvas,
                      std::vector<UiElement>* out, Snapshot::Store* rec, int parentEntry, size_t sibling);
    static Key keyOf(Canvas& canvas);
    static void record(Entry& e, Node& n, const Parts& parts, bool live);
    static bool relayout(Node& n, const Frame& parent, size_t& i, Pass& pass);
    static bool follow(Canvas& canvas, const Key& now, Snapshot::Store& store,
                       std::vector<UiElement>& elements);
};

}  // namespace eng::ui
