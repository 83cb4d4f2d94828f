#pragma once
// A scroll view moves its content rectangle behind a viewport (its own rectangle unless another is given).
// normalizedPosition runs from 0 (content's left edge at the viewport's left; bottom for a vertical view) to
// 1 (right edges aligned; top); setting it moves the content at once. A drag that begins on the view or on
// an element inside it scrolls it with the pointer; content that fits the viewport stays at its start.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_changed.h"

namespace eng::ui {

class ScrollView final : public ComponentOf<ScrollView> {
public:
    bool horizontal = true;  // false: scrolls vertically
    Ref<Rect> content;
    Ref<Rect> viewport;  // null: this node's rectangle

    float normalizedPosition() const { return position_; }
    // Clamped to [0, 1].
    void setNormalizedPosition(float t);
    // Moves the content with a pointer movement of `screenDelta` pixels.
    void scrollBy(Vec2 screenDelta);

    void onEnable() override { uiChanged(*this); }
    void onDisable() override { uiChanged(*this); }

    static void describe(Describe<ScrollView>& d) {
        d.name("ScrollView")
            .field("horizontal", &ScrollView::horizontal)
            .field("content", &ScrollView::content)
            .field("viewport", &ScrollView::viewport)
            .field("normalizedPosition", &ScrollView::position_);
    }

private:
    Rect* viewRect() const;
    // How far the content reaches beyond the viewport along the scroll axis, in canvas units (0 if it fits).
    float overflow();
    float position_ = 0;
};

}  // namespace eng::ui
