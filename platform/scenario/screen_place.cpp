// A node's place on screen, from whichever of the user interface, the physics layers and the cameras this
// build has.

#include <sstream>
#include <variant>

#include "platform/core/engine.h"
#include "platform/scenario/node_query.h"

#if __has_include("platform/ui/rect.h")
#include "platform/ui/rect.h"
#define MG_PLACE_UI 1
#endif
#if __has_include("platform/render/camera.h")
#include "platform/render/camera.h"
#define MG_PLACE_CAMERA 1
#endif
#if __has_include("platform/physics2d/collider2d.h")
#include "platform/physics2d/collider2d.h"
#define MG_PLACE_2D 1
#endif
#if __has_include("platform/physics3d/collider3d.h")
#include "platform/physics3d/collider3d.h"
#define MG_PLACE_3D 1
#endif

namespace eng {

namespace {

// The world point that stands for the node: its collider's centre if it has one, else its position.
Vec3 worldPoint(Node& node) {
#ifdef MG_PLACE_2D
    if (auto* c = node.get<Collider2D>(); c && c->enabled()) return node.transformPoint(Vec3(c->offset()));
#endif
#ifdef MG_PLACE_3D
    if (auto* c = node.get<Collider3D>(); c && c->enabled())
        return std::visit([](const auto& shape) { return shape.centre; }, c->worldShape());
#endif
    return node.position();
}

}  // namespace

std::optional<Vec2> screenPlace(Engine& engine, Node& node, std::string& problem) {
#ifdef MG_PLACE_UI
    if (auto* rect = node.get<ui::Rect>(); rect && rect->canvas()) return rect->screenRect().centre();
#endif
#ifdef MG_PLACE_CAMERA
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
#else
    (void)engine;
    (void)worldPoint;
    problem = "no camera in this build to show '" + node.name() + "'";
    return std::nullopt;
#endif
}

}  // namespace eng
