#pragma once
// Routes the primary pointer and the keys of each frame (frame step 4) to the scene.
//
// The user interface comes first. A press is hit-tested against the UI elements that take hits (images with
// raycastTarget, rectangles with a button), topmost first: canvases by sortingOrder, later siblings and
// children above earlier ones; elements under a group that does not block raycasts are passed over. The
// pressed element gets onPointerDown; after 10 pixels of movement onBeginDrag, then onDrag every frame the
// pointer moves. On release: onPointerUp to the pressed element; then, after a drag, onDrop to the element
// under the pointer first and onEndDrag to the dragged one; without a drag, onClick if the pointer is still
// over the pressed element (a button runs its bindings). A press on a button makes it the selected node, a
// press anywhere else clears the selection.
//
// A drag goes to one node alone: the nearest one at or above the pressed element (up to its root canvas)
// with a component that handles drags (see Component::handlesDrags) or a scroll view. So a piece that handles
// its own drag is dragged out of a scroll view without scrolling it, while a drag on a button or a picture in
// the view scrolls it. With no such node the drag events go to the pressed element.
//
// World objects hear of a press only when no UI element took it: the 2D point query first, then the 3D ray
// from the main camera. The pressed object gets onPointerPressed, onPointerDragged every later frame while
// the pointer is held, onPointerReleased, and onPointerReleasedOver when released over it again.
//
// Events go only to enabled components of nodes that are active and not destroyed; each delivery checks
// again, so a handler may destroy its own node or any other.

#include "platform/core/input_state.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/system.h"

namespace eng {

class Component;
class Engine;
class Node;
struct PointerEvent;

namespace ui {
class ScrollView;
class UiSystem;
}  // namespace ui

class InputRouter : public System {
public:
    static constexpr float kDragThreshold = 10;  // pixels of the logical view

    explicit InputRouter(Engine& engine) : engine_(engine) {}

    void deliverInput() override;
    void sceneUnloaded() override;

    // This frame's pointer and keys, for scripts.
    bool pointerPressed() const;
    bool pointerHeld() const;
    bool pointerReleased() const;
    Vec2 pointerPosition() const;
    bool keyPressed(Key key) const;

    // The selected node: the button last pressed, until a press lands elsewhere.
    Node* selected() const { return selected_.get(); }
    void setSelected(Node* node) { selected_ = node; }

    // The UI element (or the button it is part of) that a press at the screen point would reach; null when
    // none takes hits there.
    Node* uiElementAt(Vec2 screen);
    // The world object a press at the screen point would reach, ignoring the UI: null without a main camera,
    // physics or a collider there.
    Node* worldObjectAt(Vec2 screen);

private:
    using Handler = void (Component::*)(const PointerEvent&);
    void press(Vec2 p);
    // held: the pointer is still down (false on the frame it comes up, after moving there).
    void move(Vec2 p, bool held);
    void release(Vec2 p);
    void deliver(const Ref<Node>& node, Handler handler, const PointerEvent& ev);
    PointerEvent event(Vec2 p) const;
    void clearPress();

    Engine& engine_;
    Ref<Node> selected_;
    Ref<Node> pressedUi_;
    Ref<Node> dragged_;  // where the drag of the current press goes
    Ref<Node> pressedWorld_;
    Ref<ui::ScrollView> scrolling_;
    Vec2 pressPos_;
    Vec2 lastPos_;
    bool down_ = false;  // a press is in progress
    bool dragging_ = false;
};

// The engine's input router, made on first use.
InputRouter& input(Engine& engine);

}  // namespace eng
