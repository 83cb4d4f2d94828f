/*
 * Turns a scroll position from 0 to 1 into a shift of the content's anchored position. Both
 * rectangles are laid out afresh before they are measured, and the content is laid out again once
 * moved. A drag is first turned into a new position, so both ways of scrolling share one clamp.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>

#include "platform/core/node.h"
#include "platform/ui/rect.h"

namespace eng::ui {

Rect* ScrollView::viewRect() const {
    if (Rect* r = viewport.get()) return r;
    return node().get<Rect>();
}

float ScrollView::overflow() {
    Rect* vp = viewRect();
    Rect* c = content.get();
    if (!vp || !c) return 0;
    int axis = horizontal ? 0 : 1;
    Vec2 cs = c->canvasRect().size(), vs = vp->canvasRect().size();
    float excess = axis == 0 ? cs.x - vs.x : cs.y - vs.y;
    return std::max(0.0f, excess);
}

void ScrollView::setNormalizedPosition(float t) {
    position_ = std::clamp(t, 0.0f, 1.0f);
    Rect* vp = viewRect();
    Rect* c = content.get();
    if (!vp || !c) return;
    Bounds view = vp->canvasRect();
    Bounds box = c->canvasRect();
    if (horizontal) {
        float excess = std::max(0.0f, box.width() - view.width());
        float want = view.min.x - position_ * excess;
        // The gap is in canvas units, anchoredPosition in reference pixels, hence the division.
        // View 300 wide at 0, content 500 wide at 0, position 0.5: want is -100, so at 2 units per
        // pixel anchoredPosition moves by -50.
        if (c->unit().x != 0) c->anchoredPosition.x += (want - box.min.x) / c->unit().x;
    } else {
        float excess = std::max(0.0f, box.height() - view.height());
        float want = view.min.y - position_ * excess;
        if (c->unit().y != 0) c->anchoredPosition.y += (want - box.min.y) / c->unit().y;
    }
    c->refresh();
}

void ScrollView::scrollBy(Vec2 screenDelta) {
    float excess = overflow();
    if (excess <= 0) {
        setNormalizedPosition(position_);
        return;
    }
    // Dragging the content left shows more of its right side.
    float along = horizontal ? screenDelta.x : screenDelta.y;
    setNormalizedPosition(position_ - along / excess);
}

}  // namespace eng::ui
