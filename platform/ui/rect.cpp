#include "platform/ui/rect.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_system.h"

namespace eng::ui {

void Rect::stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

Bounds Rect::screenRect() {
    Layout::path(*this, false);
    return screen_;
}

Bounds Rect::canvasRect() {
    Layout::path(*this, false);
    return bounds_;
}

void Rect::refresh() { Layout::path(*this, true); }

Canvas* Rect::canvas() const {
    Canvas* top = nullptr;
    for (Node* n = &node(); n; n = n->parent())
        if (Canvas* c = n->get<Canvas>()) top = c;
    return top;
}

void Rect::onEnable() {
    // A new or re-shown element takes its place at once, so that whatever the scene does next (reading its
    // position, re-parenting into it) sees where it will be drawn.
    Layout::path(*this, false);
    engine().system<UiSystem>().markStale();
}

}  // namespace eng::ui
