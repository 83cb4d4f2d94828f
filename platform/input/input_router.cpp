/*
 * Turns each frame's pointer edges into press, move and release steps, and those into handler
 * calls on nodes. A press records one UI element or, when none is hit, one world object, and later
 * moves and the release go to that record rather than to whatever lies under the pointer by then.
 * Handlers are called through deliver, which checks the node again before each component. A move
 * updates lastPos_ last, because event measures its delta from it.
 */
#include "platform/input/input_router.h"

#include "platform/core/engine.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics3d/physics3d.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_system.h"

namespace eng {

namespace {

// Accepts null, so a lookup's result can be passed straight in.
bool reachable(const Node* n) { return n && !n->destroyed() && n->activeInScene(); }

// Where a drag that begins on the pressed element goes: the nearest node at or above it, up to its root
// canvas, with an enabled component that handles drags or an enabled scroll view. Null when there is none.
Node* dragTargetAbove(Node* n) {
    for (; n; n = n->parent()) {
        // Acted on only after all components are seen, so a drag handler or scroll view on the
        // root canvas's own node still wins, whatever the component order.
        bool rootCanvas = false;
        for (auto& c : n->components()) {
            if (!c->enabled()) continue;
            if (c->handlesDrags() || dynamic_cast<ui::ScrollView*>(c.get())) return n;
            if (auto* canvas = dynamic_cast<ui::Canvas*>(c.get()); canvas && canvas->isRoot())
                rootCanvas = true;
        }
        if (rootCanvas) return nullptr;
    }
    return nullptr;
}

}  // namespace

InputRouter& input(Engine& engine) { return engine.system<InputRouter>(); }

bool InputRouter::pointerPressed() const { return engine_.input().pointerPressed; }
// This is the raw state and can differ from down_: after a scene unload the pointer may still be
// held with no press recorded.
bool InputRouter::pointerHeld() const { return engine_.input().pointerDown; }
bool InputRouter::pointerReleased() const { return engine_.input().pointerReleased; }
Vec2 InputRouter::pointerPosition() const { return engine_.input().pointer; }
bool InputRouter::keyPressed(Key key) const { return engine_.input().keyPressed(key); }

void InputRouter::deliverInput() {
    const InputState& in = engine_.input();
    const Vec2 p = in.pointer;
    if (in.pointerPressed && in.pointerReleased) {
        // Both within one frame: held now means it went up and down again, otherwise a quick tap.
        if (in.pointerDown) {
            if (down_) release(p);
            press(p);
        } else {
            press(p);
            release(p);
        }
    } else if (in.pointerPressed) {
        if (down_) release(p);  // the release was lost (a window losing focus)
        press(p);
    } else if (in.pointerReleased) {
        // A release with no recorded press, such as one whose press was dropped by sceneUnloaded,
        // is ignored.
        if (down_) {
            // The last movement counts before the release, so a drag that crosses the threshold on
            // this very frame still begins and then ends as a drag, not as a click.
            move(p, false);
            release(p);
        }
    } else if (down_) {
        move(p, true);
    }
}

void InputRouter::sceneUnloaded() {
    clearPress();
    selected_.reset();
}

// Leaves selected_ alone, since the selection outlives the press that made it.
void InputRouter::clearPress() {
    pressedUi_.reset();
    dragged_.reset();
    pressedWorld_.reset();
    scrolling_.reset();
    down_ = false;
    dragging_ = false;
}

Node* InputRouter::uiElementAt(Vec2 screen) {
    auto* ui = engine_.findSystem<ui::UiSystem>();
    if (!ui) return nullptr;
    const ui::UiElement* e = ui->hitTest(screen);
    return e ? e->target : nullptr;
}

Node* InputRouter::worldObjectAt(Vec2 screen) {
    Camera* cam = mainCamera(engine_);
    if (!cam) return nullptr;
    const Ray ray = cam->screenToRay(screen);
    if (auto* p2 = engine_.findSystem<Physics2D>()) {
        // 2D colliders lie in the z = 0 plane, wherever the camera stands.
        if (ray.direction.z != 0) {
            // Solves for the ray parameter where z is 0: from z = -10 with direction.z = 0.5 it is
            // 10 / 0.5 = 20. A ray parallel to the plane is skipped above, as it would divide by
            // zero.
            Vec3 w = ray.at(-ray.origin.z / ray.direction.z);
            if (Node* n = p2->pick(w.xy()); reachable(n)) return n;
        }
    }
    if (auto* p3 = engine_.findSystem<Physics3D>()) {
        if (Node* n = p3->raycast(ray.origin, ray.direction, cam->farClip); reachable(n)) return n;
    }
    return nullptr;
}

// Leaves hovered for the caller to fill in. The result depends on the current press record, so it
// must be built before clearPress.
PointerEvent InputRouter::event(Vec2 p) const {
    PointerEvent ev;
    ev.position = p;
    ev.pressPosition = pressPos_;
    ev.delta = p - lastPos_;
    ev.pressed = pressedUi_ ? pressedUi_ : pressedWorld_;
    if (dragging_) ev.dragged = dragged_;
    return ev;
}

void InputRouter::deliver(const Ref<Node>& node, Handler handler, const PointerEvent& ev) {
    // By index and re-checked each time: a handler may add components, or destroy or hide the node.
    for (size_t i = 0;; ++i) {
        Node* n = node.get();
        if (!reachable(n) || i >= n->components().size()) return;
        Component* c = n->components()[i].get();
        if (c->enabled()) (c->*handler)(ev);
    }
}

void InputRouter::press(Vec2 p) {
    clearPress();
    down_ = true;
    // Equal positions give the press event a delta of zero.
    pressPos_ = lastPos_ = p;

    if (Node* hit = uiElementAt(p)) {
        pressedUi_ = hit;
        auto* button = hit->get<ui::Button>();
        // A button that cannot be interacted with clears the selection, like any other element.
        // This is settled before onPointerDown, so a handler may still change it with setSelected.
        selected_ = button && button->interactableInScene() ? hit : nullptr;
        PointerEvent ev = event(p);
        ev.hovered = pressedUi_;
        deliver(pressedUi_, &Component::onPointerDown, ev);
        return;
    }
    selected_.reset();
    if (Node* obj = worldObjectAt(p)) {
        pressedWorld_ = obj;
        PointerEvent ev = event(p);
        ev.hovered = pressedWorld_;
        deliver(pressedWorld_, &Component::onPointerPressed, ev);
    }
}

void InputRouter::move(Vec2 p, bool held) {
    const bool moved = !(p == lastPos_);
    if (pressedUi_) {
        PointerEvent ev = event(p);
        // Measured in a straight line from the press: from (100, 100), a move to (106, 108) is
        // exactly 10 away and begins the drag, while (105, 105) is about 7 and does not. Once
        // begun, moving back does not cancel it.
        if (!dragging_ && distance(p, pressPos_) >= kDragThreshold) {
            dragging_ = true;
            Node* target = dragTargetAbove(pressedUi_.get());
            dragged_ = target ? target : pressedUi_.get();
            if (target)
                if (auto* s = target->get<ui::ScrollView>(); s && s->enabled()) scrolling_ = s;
            // The event was built while dragging_ was still false, so its dragged node has to be
            // set by hand.
            ev.dragged = dragged_;
            deliver(dragged_, &Component::onBeginDrag, ev);
        }
        if (dragging_ && moved) {
            deliver(dragged_, &Component::onDrag, ev);
            // Checked after onDrag, whose handler may have disabled or hidden the scroll view.
            if (ui::ScrollView* s = scrolling_.get(); s && s->isActiveAndEnabled()) s->scrollBy(ev.delta);
        }
    }
    if (held && pressedWorld_) {
        PointerEvent ev = event(p);
        ev.hovered = pressedWorld_;
        deliver(pressedWorld_, &Component::onPointerDragged, ev);
    }
    lastPos_ = p;
}

void InputRouter::release(Vec2 p) {
    // The record is copied and the event built before clearPress wipes them. Clearing before any
    // handler runs means that handlers see no press in progress, and nothing they start is wiped
    // afterwards.
    const Ref<Node> pressedUi = pressedUi_;
    const Ref<Node> dragged = dragged_;
    const Ref<Node> pressedWorld = pressedWorld_;
    const bool wasDragging = dragging_;
    PointerEvent ev = event(p);
    clearPress();

    if (pressedUi) {
        deliver(pressedUi, &Component::onPointerUp, ev);
        // Looked up after onPointerUp, so changes made by that handler come before the hit test.
        Ref<Node> over = uiElementAt(p);
        ev.hovered = over;
        if (wasDragging) {
            // The drop target hears first, so it can take the dragged element before the drag ends.
            if (over) deliver(over, &Component::onDrop, ev);
            deliver(dragged, &Component::onEndDrag, ev);
        } else if (over && over == pressedUi) {
            deliver(pressedUi, &Component::onClick, ev);
        }
    }
    if (pressedWorld) {
        ev.hovered = pressedWorld;
        deliver(pressedWorld, &Component::onPointerReleased, ev);
        // The previous handler may have destroyed or hidden the object, so it is checked and
        // looked up again.
        if (reachable(pressedWorld.get()) && worldObjectAt(p) == pressedWorld.get())
            deliver(pressedWorld, &Component::onPointerReleasedOver, ev);
    }
}

}  // namespace eng
