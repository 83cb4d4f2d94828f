#pragma once
// Keeps the UI laid out and knows the canvases. At the end of each frame every active root canvas whose
// layout would change is laid out again, so the list of elements (back to front) is what the front end draws
// next; a press is hit-tested against that list, which is what the child sees. Elements that appear, vanish
// or change their parts mark the layout stale, and it is redone before the next first-run step and before the
// next hit test. Changes made to rectangles from outside the frame loop take effect on the next frame, or at
// once through Rect::refresh().

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/system.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_changed.h"
#include "platform/ui/ui_element.h"

namespace eng {
class Component;
class Engine;
}  // namespace eng

namespace eng::ui {

class Canvas;

class UiSystem : public System {
public:
    explicit UiSystem(Engine&) {}

    void collectInput() override;
    // Lays out again what changed since the last frame (see Layout::update): the subtrees whose nodes or
    // fields changed, a whole canvas whose view, camera or tree shape changed, everything when the UI was
    // marked stale. A frame in which nothing changed leaves the list as it is.
    void endFrame(double) override;
    void nodeRemoved(Node&) override { markStale(); }
    void sceneUnloaded() override { markStale(); }
    int order() const override { return -100; }

    // Lays out every active root canvas now, in drawing order: canvases by sortingOrder (creation order among
    // equals), each tree parents first, earlier siblings first.
    void layout();
    // Lays out again if anything marked the layout stale since.
    void ensureLaidOut();
    // The list is emptied at once, so it never points at an element that may be about to go.
    void markStale() {
        stale_ = true;
        elements_.clear();
    }
    // The elements of the latest layout, back to front: what the front end draws after a frame. Empty while
    // stale (call ensureLaidOut() first outside the frame loop).
    const std::vector<UiElement>& elements() const { return elements_; }
    // The topmost element that takes hits at the point, or null. Positions are those of the latest layout;
    // whether an element takes hits (active, enabled, raycastTarget, groups above) is checked as it is now.
    const UiElement* hitTest(Vec2 screen);

    void addCanvas(Canvas* c);
    void removeCanvas(Canvas* c);

    // How many nodes were laid out at the end of frames and for presses since the engine began: a still
    // frame adds none.
    uint64_t nodesLaidOut() const { return nodesLaidOut_; }

private:
    struct RootLayout {
        Canvas* canvas = nullptr;
        Layout::Snapshot snapshot;
        std::vector<UiElement> elements;
        size_t offset = 0;  // where its elements start in elements_
    };
    void sortRoots(std::vector<Canvas*>& out) const;
    void layOut(RootLayout& root);
    void gather();
    std::vector<Canvas*> canvases_;  // enabled canvases on active nodes
    std::vector<Canvas*> roots_;
    std::vector<RootLayout> layouts_;  // one per root, in roots_'s order
    std::vector<Canvas*> scratch_;
    std::vector<UiElement> elements_;
    uint64_t nodesLaidOut_ = 0;
    bool stale_ = true;
};

}  // namespace eng::ui
