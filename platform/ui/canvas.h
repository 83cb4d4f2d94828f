#pragma once
// A canvas is the root of a tree of UI elements. Screen canvases fill the view: an overlay is drawn over
// everything, a screen-camera canvas is placed planeDistance in front of its camera. A world-space canvas
// sits in the world like any node; its own Rect gives its size in the canvas node's local units.
// Canvases are drawn, and hit from the top down, by sortingOrder (creation order among equals). A canvas
// below another canvas is part of the outer one's tree.
//
// The render mode may change at run time; each child then keeps its place on screen (as long as the camera
// stays put). A canvas switched to world space stands where it was seen, planeDistance in front of its
// camera, its rectangle as large as the view in reference pixels; one switched to a screen mode moves its
// children's anchored positions so that their centres stay where they were.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace eng::ui {

enum class RenderMode { ScreenOverlay, ScreenCamera, WorldSpace };

class Layout;

class Canvas final : public ComponentOf<Canvas> {
public:
    RenderMode renderMode = RenderMode::ScreenOverlay;
    Ref<Camera> camera;         // screen-camera and world-space canvases; null: the main camera
    float planeDistance = 100;  // screen-camera canvases: distance in front of the camera
    int sortingOrder = 0;
    Vec2 referenceResolution{1920, 1080};

    // Screen pixels per reference pixel. Screen canvases match the view height against the reference
    // resolution, so a layout made for 1920x1080 keeps its proportions of height on any window.
    float scaleFactor() const;
    // The camera the canvas is seen through (its own, or the main camera), or null.
    Camera* viewCamera() const;
    // No canvas above it: it lays out and sorts its own tree.
    bool isRoot() const;

    void onEnable() override;
    void onDisable() override;

    static void describe(Describe<Canvas>& d) {
        d.name("Canvas")
            .field("renderMode", &Canvas::renderMode)
            .field("camera", &Canvas::camera)
            .field("planeDistance", &Canvas::planeDistance)
            .field("sortingOrder", &Canvas::sortingOrder)
            .field("referenceResolution", &Canvas::referenceResolution);
    }

private:
    friend class Layout;
    RenderMode laidOutMode_ = RenderMode::ScreenOverlay;  // the mode of the latest layout
    bool laidOut_ = false;
};

}  // namespace eng::ui
