// A node's place on screen: from its rectangle in a canvas, else from its collider or position seen by the
// main camera.

#include <sstream>
#include <variant>

#include "platform/core/engine.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics3d/collider3d.h"
#include "platform/render/camera.h"
#include "platform/scenario/node_query.h"
#include "platform/ui/rect.h"

namespace eng {

namespace {

// The world point that stands for the node: its collider's centre if it has one, else its position.
Vec3 worldPoint(Node& node) {
    if (auto* c = node.get<Collider2D>(); c && c->enabled()) return node.transformPoint(Vec3(c->offset()));
    if (auto* c = node.get<Collider3D>(); c && c->enabled())
        return std::visit([](const auto& shape) { return shape.centre; }, c->worldShape());
    return node.position();
}

}  // namespace

std::optional<Vec2> screenPlace(Engine& engine, Node& node, std::string& problem) {
    if (auto* rect = node.get<ui::Rect>(); rect && rect->canvas()) return rect->screenRect().centre();
    Camera* camera = mainCamera(engine);
    if (!camera) {
        problem = "no main camera to show '" + node.name() + "'";
        return std::nullopt;
    }
    Vec3 screen = camera->worldToScreen(worldPoint(node));
    if (!camera->orthographic && screen.z <= 0) {
        problem = "'" + node.name() + "' behind the camera";
        return std::nullopt;
    }
    return screen.xy();
}

}  // namespace eng
