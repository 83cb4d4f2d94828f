/*
 * Converts between world, viewport and screen positions for a camera looking along its local z,
 * and finds the main camera among the enabled ones. The screen calls scale by the view's size and
 * go through the viewport ones, where 0 to 1 spans the view and z is the depth from the camera.
 * onEnable and onDisable keep the list that mainCamera searches.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/view.h"

namespace eng {

namespace {

// Enabled cameras, so that finding the main camera does not walk the whole scene on every pointer press.
class CameraList : public System {
public:
    explicit CameraList(Engine&) {}
    std::vector<Camera*> cameras;
};

}  // namespace

float Camera::halfHeightAt(float distance) const {
    if (orthographic) return viewSize;
    // Half the angle gives half the height: 60 degrees at distance 10 gives 10 * tan(30°), about
    // 5.77.
    return distance * std::tan(fieldOfView * 0.5f * kDegToRad);
}

float Camera::depthOf(Vec3 world) const {
    const Node& n = node();
    return n.rotation().inverse().rotate(world - n.position()).z;
}

Vec3 Camera::worldToViewport(Vec3 world) const {
    const Node& n = node();
    Vec3 local = n.rotation().inverse().rotate(world - n.position());
    float halfH = halfHeightAt(local.z);
    float halfW = halfH * eng::view(engine()).aspect();
    // In perspective a point level with the camera has no height to divide by, so it is put at the
    // centre. Otherwise, with halfW 10, a local x of 5 gives 0.5 + 0.5 * 5 / 10 = 0.75.
    if (halfH == 0 || halfW == 0) return {0.5f, 0.5f, local.z};
    return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z};
}

Vec3 Camera::viewportToWorld(Vec3 viewport) const {
    const Node& n = node();
    float halfH = halfHeightAt(viewport.z);
    float halfW = halfH * eng::view(engine()).aspect();
    Vec3 local{(viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z};
    return n.position() + n.rotation().rotate(local);
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    const View& v = eng::view(engine());
    Vec3 p = worldToViewport(world);
    return {p.x * v.width, p.y * v.height, p.z};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
    const View& v = eng::view(engine());
    // A view without a size yet is taken as 1 wide or high, to avoid dividing by zero.
    float w = v.width > 0 ? v.width : 1, h = v.height > 0 ? v.height : 1;
    return viewportToWorld({screen.x / w, screen.y / h, screen.z});
}

Ray Camera::viewportToRay(Vec2 viewport) const {
    Vec3 nearPoint = viewportToWorld({viewport, nearClip});
    // Orthographic rays all run parallel to the view; perspective ones spread from the camera
    // through the near point.
    if (orthographic) return {nearPoint, node().forward().normalized()};
    return {nearPoint, (nearPoint - node().position()).normalized()};
}

Ray Camera::screenToRay(Vec2 screen) const {
    const View& v = eng::view(engine());
    float w = v.width > 0 ? v.width : 1, h = v.height > 0 ? v.height : 1;
    return viewportToRay({screen.x / w, screen.y / h});
}

void Camera::onEnable() {
    auto& list = engine().system<CameraList>().cameras;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::onDisable() {
    if (auto* l = engine().findSystem<CameraList>()) std::erase(l->cameras, this);
}

Camera* mainCamera(Engine& engine) {
    auto* l = engine.findSystem<CameraList>();
    if (!l) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : l->cameras) {
        if (!c->isActiveAndEnabled() || !c->node().hasTag("MainCamera")) continue;
        // The lowest order wins, and on a tie the camera enabled first.
        if (!best || c->node().order() < best->node().order()) best = c;
    }
    return best;
}

Camera* makeMainCamera(Engine& engine, float viewSize, Color background) {
    Node* n = engine.createNode("Main Camera");
    n->setTag("MainCamera");
    // Set back by 10, so that things at z = 0 lie in front of the camera at depth 10.
    n->setLocalPosition({0, 0, -10});
    auto* cam = n->add<Camera>();
    cam->viewSize = viewSize;
    cam->background = background;
    return cam;
}

}  // namespace eng
