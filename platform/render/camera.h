#pragma once
// A camera shows the world: orthographic (viewSize = half the view height in world units) or perspective
// (vertical field of view). It looks along its node's forward axis, +z unless rotated, so a 2D scene puts
// it at z = -10. Screen positions are pixels of the logical view (origin bottom left), viewport positions
// run 0..1 across the view, and the z of either is the distance from the camera along its forward axis.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

class Engine;
class Node;

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 at(float distance) const { return origin + direction * distance; }
};

class Camera final : public ComponentOf<Camera> {
public:
    bool orthographic = true;
    float viewSize = 5;      // orthographic: half the view height, in world units
    float fieldOfView = 60;  // perspective: vertical, in degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    Color background = Color::rgb(0x000000);

    Vec3 worldToViewport(Vec3 world) const;
    Vec3 viewportToWorld(Vec3 viewport) const;
    Vec3 worldToScreen(Vec3 world) const;
    // How far in front of the camera a world point lies: worldToScreen's z, without the projection.
    float depthOf(Vec3 world) const;
    Vec3 screenToWorld(Vec3 screen) const;
    // From the near plane through the screen point, for picking.
    Ray screenToRay(Vec2 screen) const;
    Ray viewportToRay(Vec2 viewport) const;
    // Half the height of what the camera sees at a distance (the view size for orthographic cameras).
    float halfHeightAt(float distance) const;

    void onEnable() override;
    void onDisable() override;

    static void describe(Describe<Camera>& d) {
        d.name("Camera")
            .field("orthographic", &Camera::orthographic)
            .field("viewSize", &Camera::viewSize)
            .field("fieldOfView", &Camera::fieldOfView)
            .field("nearClip", &Camera::nearClip)
            .field("farClip", &Camera::farClip)
            .field("background", &Camera::background);
    }
};

// The first active camera (in creation order) whose node is tagged "MainCamera", or null.
Camera* mainCamera(Engine& engine);

// A node tagged "MainCamera" at (0, 0, -10) with an orthographic camera, for 2D scenes.
Camera* makeMainCamera(Engine& engine, float viewSize, Color background = Color::rgb(0x000000));

}  // namespace eng
