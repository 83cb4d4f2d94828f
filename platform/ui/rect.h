#pragma once
// The rectangle of a UI element, placed in its parent's rectangle:
//   - anchorMin/anchorMax: corners of the anchor area, as fractions (0..1) of the parent's rectangle;
//   - pivot: the point of the element (0..1 of its own size) that anchoredPosition places and scale keeps;
//   - anchoredPosition: the pivot's offset from the anchor area's pivot point, in reference pixels;
//   - sizeDelta: the size beyond the anchor area (the whole size when both anchors are equal), in reference
//     pixels.
// Reference pixels are multiplied by the canvas's scale factor and by the local scales of the elements above.
// Rotations of UI nodes are drawn but do not turn the rectangle for hits.
//
// The node's world position follows the rectangle: it is kept at the rectangle's centre (screen pixels for
// an overlay canvas). It also works the other way: a script or tween that moves the node, or a re-parent
// that keeps the world position, shifts anchoredPosition so the rectangle's centre comes to the node's new
// place. An anchored position written after such a move (a re-parent, then a place in the new parent) wins
// over the move. The layout runs at the end of every frame in which something of its canvas changed, before a
// press when an element appeared or vanished, and whenever screenRect(), canvasRect() or refresh() is asked.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/bounds.h"
#include "platform/ui/ui_changed.h"

namespace eng::ui {

class Canvas;
class Layout;

class Rect final : public ComponentOf<Rect> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Anchored to the whole parent rectangle, with no margin.
    void stretch();

    // Where the element is now, laid out afresh from its root canvas down: screen pixels, origin bottom left.
    Bounds screenRect();
    // The same in the canvas's own units (screen pixels for screen canvases; the canvas node's local units
    // for a world-space canvas).
    Bounds canvasRect();
    // Lays out this element and everything below it now.
    void refresh();
    // The root canvas this element belongs to, or null when it is not under a canvas.
    Canvas* canvas() const;

    void onEnable() override;
    void onDisable() override { uiChanged(*this); }
    // A rectangle counts in the layout even when disabled, so its going must be told too.
    void onDestroy() override { uiChanged(*this); }

    // From the latest layout.
    const Bounds& lastScreenRect() const { return screen_; }
    // Canvas units per reference pixel of anchoredPosition (scale factor times the scales above).
    Vec2 unit() const { return unit_; }

    static void describe(Describe<Rect>& d) {
        d.name("Rect")
            .field("anchorMin", &Rect::anchorMin)
            .field("anchorMax", &Rect::anchorMax)
            .field("pivot", &Rect::pivot)
            .field("anchoredPosition", &Rect::anchoredPosition)
            .field("sizeDelta", &Rect::sizeDelta);
    }

private:
    friend class Layout;
    Bounds bounds_;
    Bounds screen_;
    Vec2 unit_{1, 1};
    Vec3 lastLocal_;     // the local position the layout last wrote; anything else was put there by a script
    Vec2 lastAnchored_;  // the anchored position the layout last placed; anything else was written since
    bool placed_ = false;
};

}  // namespace eng::ui
