/*
 * Moves an object between its home and the ruler as the pointer presses, drags and releases it. In
 * the play scene a press sends the other objects home and a release over the ruler reports the
 * length to the controller, so one object at a time is measured. Position and the Rotated flag
 * change together, which keeps quarter turns from adding up.
 */
#include "games/length/length3_object_move.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"

namespace length {

namespace {
constexpr float kRulerZoneTop = -2.2f;
constexpr float kPointerDepth = 10;
// A held object is drawn over the others it passes.
constexpr int kHeldOrder = 1;
}  // namespace

bool Length3_ObjectMove::running() const { return time().scale() > 0; }

void Length3_ObjectMove::lift(bool up) {
    if (auto* sprite = node().get<eng::Sprite>()) sprite->sortingOrder = up ? kHeldOrder : 0;
}

void Length3_ObjectMove::report(int v) {
    if (scenes().currentName() != "Length3_Game") return;
    // Reached by name, so the controller must be on a node called GameController.
    if (eng::Node* controller = find("GameController")) engine().run(*controller, "ObjectValue", v);
}

void Length3_ObjectMove::turn(float degrees) {
    node().setRotation(node().rotation() * eng::Quat::euler(0, 0, degrees));
}

void Length3_ObjectMove::onPointerPressed(const eng::PointerEvent&) {
    if (!running()) return;
    // Must be set before the resetPos calls below, which could otherwise send this object home
    // too.
    selected = true;
    lift(true);
    if (scenes().currentName() != "Length3_Game") return;
    report(1);  // nothing measured while an object is held
    obj.clear();
    for (eng::Node* n : engine().findAllWithTag("Player")) obj.push_back(n);
    for (auto& n : obj)
        if (n) engine().run(*n, "resetPos");
}

void Length3_ObjectMove::onPointerDragged(const eng::PointerEvent& ev) {
    if (!running()) return;
    eng::Camera* camera = eng::mainCamera(engine());
    if (!camera) return;
    eng::Vec3 at = camera->screenToWorld({ev.position.x, ev.position.y, kPointerDepth});
    node().setPosition(at);
}

void Length3_ObjectMove::onPointerReleased(const eng::PointerEvent&) {
    if (!running()) return;
    selected = false;
    lift(false);
    if (node().position().y < kRulerZoneTop) {
        node().setPosition(endPos);
        // An object picked up from the ruler is still turned, so laying it down again must not
        // turn it a second time.
        if (rotateObj && !Rotated) {
            turn(-90);
            Rotated = true;
        }
        report(value);
        return;
    }
    node().setPosition(originPos);
    if (rotateObj && Rotated) {
        turn(90);
        Rotated = false;
    }
}

void Length3_ObjectMove::resetPos() {
    if (selected) return;
    node().setPosition(originPos);
    if (rotateObj && Rotated) {
        turn(90);
        Rotated = false;
    }
}

}  // namespace length
