#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"

namespace eng::ui {

namespace {

// Whether the element takes a press now: it may have been hidden, switched off or shaded by a group since
// the layout, also by a handler earlier in this very frame.
bool takesHitsNow(const UiElement& e) {
    if (!e.node->activeInScene() || !e.target->activeInScene()) return false;
    // A button is hit through its picture; a button without one (a bare label) takes hits by itself.
    const bool hits =
        e.image ? e.image->enabled() && e.image->raycastTarget : e.button && e.button->enabled();
    if (!hits) return false;
    for (const Node* n = e.node; n; n = n->parent())
        for (auto& c : n->components())
            if (auto* g = dynamic_cast<const Group*>(c.get()); g && g->enabled() && !g->blocksRaycasts)
                return false;
    return true;
}

}  // namespace

void uiChanged(Component& c) {
    if (auto* ui = c.engine().findSystem<UiSystem>()) ui->markStale();
}

void UiSystem::collectInput() { ensureLaidOut(); }

void UiSystem::ensureLaidOut() {
    if (stale_) layout();
}

void UiSystem::sortRoots(std::vector<Canvas*>& out) const {
    out.clear();
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->isRoot()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->node().order() < b->node().order();
    });
}

void UiSystem::layOut(RootLayout& root) {
    root.elements.clear();
    nodesLaidOut_ += Layout::canvas(*root.canvas, &root.elements, &root.snapshot);
}

void UiSystem::gather() {
    elements_.clear();
    for (RootLayout& root : layouts_) {
        root.offset = elements_.size();
        elements_.insert(elements_.end(), root.elements.begin(), root.elements.end());
    }
}

void UiSystem::layout() {
    stale_ = false;
    sortRoots(roots_);
    layouts_.resize(roots_.size());
    for (size_t i = 0; i < roots_.size(); ++i) {
        layouts_[i].canvas = roots_[i];
        layOut(layouts_[i]);
    }
    gather();
}

void UiSystem::endFrame(double) {
    if (stale_) {
        layout();
        return;
    }
    bool redone = false;
    for (RootLayout& root : layouts_) {
        const Layout::Update u = Layout::update(*root.canvas, root.snapshot, root.elements);
        nodesLaidOut_ += u.nodes;
        if (u.redo) {
            layOut(root);
            redone = true;
        } else if (!redone) {
            std::copy(root.elements.begin() + ptrdiff_t(u.firstElement),
                      root.elements.begin() + ptrdiff_t(u.endElement),
                      elements_.begin() + ptrdiff_t(root.offset + u.firstElement));
        }
    }
    if (!redone) return;
    // A canvas moved into or out of another's tree, or a new sorting order, changes the roots: start over.
    sortRoots(scratch_);
    if (scratch_ != roots_) {
        layout();
        return;
    }
    gather();
}

const UiElement* UiSystem::hitTest(Vec2 screen) {
    ensureLaidOut();
    for (size_t i = elements_.size(); i-- > 0;) {
        const UiElement& e = elements_[i];
        if (!e.image && !e.button) continue;
        // The rectangle's own latest place: a refresh since the layout (a scroll) counts.
        const Bounds& at = e.rect->lastScreenRect();
        if (!at.hits(screen)) continue;
        if (e.clipped && !e.clip.hits(screen)) continue;
        if (e.image && !e.image->hitsShape(screen, at.min, at.size())) continue;
        if (takesHitsNow(e)) return &e;
    }
    return nullptr;
}

void UiSystem::addCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
    markStale();
}

void UiSystem::removeCanvas(Canvas* c) {
    std::erase(canvases_, c);
    std::erase(roots_, c);
    std::erase_if(layouts_, [c](const RootLayout& l) { return l.canvas == c; });
    markStale();
}

}  // namespace eng::ui
