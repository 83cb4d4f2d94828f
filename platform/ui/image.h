#pragma once
// A picture filling a UI element's rectangle, tinted by its colour, optionally only partly shown (a fill).
// With raycastTarget on, the element takes pointer hits (and shields what lies beneath it): over its whole
// rectangle, or, when hitShape is given, only inside that polygon, so that shapes whose rectangles overlap
// (triangles side by side, hexagons in a honeycomb) are each hit where they are seen.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/border.h"
#include "platform/ui/ui_changed.h"

namespace eng::ui {

// Fill origins: horizontal 0 = left, 1 = right; vertical 0 = bottom, 1 = top; radial 0 = bottom, 1 = right,
// 2 = top, 3 = left (where the shown wedge starts).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image final : public ComponentOf<Image> {
public:
    std::string picture;  // art file relative to the project root; empty: a plain rectangle of the colour
    Color color;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    float fillAmount = 1;  // 0..1 of the picture shown
    bool fillClockwise = true;
    bool raycastTarget = true;
    bool preserveAspect = false;
    // A plate: the picture's corners (this far in from each side, in its own units) keep one scale, its
    // edges stretch along their length and its middle both ways, so that it can be drawn at any size and
    // shape with round corners. Drawn in nine parts, each rasterised at the size it is drawn at. None: the
    // picture is scaled to the rectangle.
    Border border;
    // The polygon that takes hits, as x, y pairs in fractions of the rectangle (0, 0 bottom left; 1, 1 top
    // right), corners in order; fewer than three corners: the whole rectangle.
    std::vector<float> hitShape;

    // Whether a screen point lies inside the hit shape of the rectangle at screenMin of screenSize (always,
    // without a shape).
    bool hitsShape(Vec2 point, Vec2 screenMin, Vec2 screenSize) const;

    void setFillAmount(float f) { fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }

    void onEnable() override { uiChanged(*this); }
    void onDisable() override { uiChanged(*this); }
    // The layout holds on to it from frame to frame, so its going must be told however it goes.
    void onDestroy() override { uiChanged(*this); }

    static void describe(Describe<Image>& d) {
        d.name("Image")
            .field("picture", &Image::picture)
            .field("color", &Image::color)
            .field("fillMethod", &Image::fillMethod)
            .field("fillOrigin", &Image::fillOrigin)
            .field("fillAmount", &Image::fillAmount)
            .field("fillClockwise", &Image::fillClockwise)
            .field("raycastTarget", &Image::raycastTarget)
            .field("preserveAspect", &Image::preserveAspect)
            .field("hitShape", &Image::hitShape);
    }
};

}  // namespace eng::ui
