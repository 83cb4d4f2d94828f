/*
 * Turns a node into a point or a rectangle on screen. A UI element with a canvas answers from its
 * own rectangle and needs no camera; every other node goes through the main camera, from the point
 * worldPoint picks. screenBounds asks screenPlace first, so a node that cannot be placed has no
 * bounds either, and the camera it fetches after that is not null.
 */
#include "platform/input/screen_place.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/core/engine.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics3d/collider3d.h"
#include "platform/render/camera.h"
#include "platform/ui/rect.h"

namespace eng {

namespace {

// The world point that stands for the node: its collider's centre if it has one, else its position.
Vec3 worldPoint(Node& node) {
    // A 2D collider wins over a 3D one, and a disabled collider counts as none. The offset is
    // local to the node, hence the transform.
    if (auto* c = node.get<Collider2D>(); c && c->enabled()) return node.transformPoint(Vec3(c->offset()));
    if (auto* c = node.get<Collider3D>(); c && c->enabled())
        return std::visit([](const auto& shape) { return shape.centre; }, c->worldShape());
    return node.position();
}

// A node with nothing to measure is shown by a square of this side about its place.
constexpr float kPlainSide = 120;

// Starts inside out, so the first point added sets both corners.
struct Extent {
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    void add(Vec2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
};

}  // namespace

std::optional<Vec2> screenPlace(Engine& engine, Node& node, std::string& problem) {
    if (auto* rect = node.get<ui::Rect>(); rect && rect->canvas()) return rect->screenRect().centre();
    Camera* camera = mainCamera(engine);
    if (!camera) {
        problem = "no main camera to show '" + node.name() + "'";
        return std::nullopt;
    }
    Vec3 screen = camera->worldToScreen(worldPoint(node));
    // Only a perspective camera rejects by depth; an orthographic one places the node whatever its
    // z.
    if (!camera->orthographic && screen.z <= 0) {
        problem = "'" + node.name() + "' behind the camera";
        return std::nullopt;
    }
    return screen.xy();
}

std::optional<ui::Bounds> screenBounds(Engine& engine, Node& node) {
    if (auto* rect = node.get<ui::Rect>(); rect && rect->canvas()) return rect->screenRect();
    std::string problem;
    std::optional<Vec2> place = screenPlace(engine, node, problem);
    if (!place) return std::nullopt;
    Camera* camera = mainCamera(engine);
    Extent e;
    auto seen = [&](Vec3 world) { e.add(camera->worldToScreen(world).xy()); };
    if (auto* c = node.get<Collider2D>(); c && c->enabled()) {
        const ColliderShape2D shape = c->shape();
        const Vec3 scale = node.lossyScale();
        // A 2 by 1 box at scale (-3, 2) gives half sizes 3 and 1: fabs keeps a mirrored node's
        // extent positive. A circle takes the larger scale, so radius 0.5 gives 1.5 both ways.
        const Vec2 half =
            shape.kind == ColliderShape2D::Kind::Box
                ? Vec2{shape.size.x * std::fabs(scale.x), shape.size.y * std::fabs(scale.y)} * 0.5f
                : Vec2{1, 1} * (shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
        const Vec3 centre = worldPoint(node);
        for (float sx : {-1.f, 1.f})
            for (float sy : {-1.f, 1.f}) seen(centre + Vec3{sx * half.x, sy * half.y, 0});
    } else if (auto* c = node.get<Collider3D>(); c && c->enabled()) {
        const Bounds3 b = std::visit([](const auto& shape) { return boundsOf(shape); }, c->worldShape());
        // All eight corners are projected, since which of them lie outermost on screen depends on
        // the view.
        for (float x : {b.lo.x, b.hi.x})
            for (float y : {b.lo.y, b.hi.y})
                for (float z : {b.lo.z, b.hi.z}) seen({x, y, z});
    } else {
        const Vec2 half{kPlainSide / 2, kPlainSide / 2};
        return ui::Bounds{*place - half, *place + half};
    }
    return ui::Bounds{e.lo, e.hi};
}

}  // namespace eng
