#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace eng::ui {

void UiSystem::collectInput() {
    if (dirty_) layout();
}

void UiSystem::layout() {
    dirty_ = false;
    roots_.clear();
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->isRoot()) roots_.push_back(c);
    std::stable_sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->node().order() < b->node().order();
    });
    elements_.clear();
    for (Canvas* c : roots_) Layout::canvas(*c, &elements_);
}

const UiElement* UiSystem::hitTest(Vec2 screen) const {
    for (size_t i = elements_.size(); i-- > 0;) {
        const UiElement& e = elements_[i];
        if (!e.hitAt(screen)) continue;
        // A handler earlier in this frame may have hidden or destroyed it since the layout.
        if (!e.node->activeInScene() || !e.target->activeInScene()) continue;
        return &e;
    }
    return nullptr;
}

void UiSystem::addCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
    dirty_ = true;
}

void UiSystem::removeCanvas(Canvas* c) {
    std::erase(canvases_, c);
    std::erase(roots_, c);
    elements_.clear();
}

}  // namespace eng::ui
