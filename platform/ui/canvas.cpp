/*
 * Computes scale, camera and nesting afresh on each call, and registers the canvas with UiSystem
 * while enabled.
 */
#include "platform/ui/canvas.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/view.h"
#include "platform/ui/ui_system.h"

namespace eng::ui {

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    // Zero or less becomes 1 to keep the division valid; 540 over 1080 gives 0.5.
    float ref = referenceResolution.y > 0 ? referenceResolution.y : 1;
    return eng::view(engine()).height / ref;
}

Camera* Canvas::viewCamera() const {
    if (Camera* c = camera.get()) return c;
    return mainCamera(engine());
}

bool Canvas::isRoot() const {
    // Starts above this node, or the canvas would find itself.
    for (Node* p = node().parent(); p; p = p->parent())
        if (p->get<Canvas>()) return false;
    return true;
}

void Canvas::onEnable() { engine().system<UiSystem>().addCanvas(this); }

void Canvas::onDisable() {
    if (auto* ui = engine().findSystem<UiSystem>()) ui->removeCanvas(this);
}

}  // namespace eng::ui
