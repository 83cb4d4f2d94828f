#pragma once
// Keeps the UI laid out and knows the canvases: lays every active root canvas out at the end of each frame
// (and before the first-run step when elements appeared), lists the elements back to front for drawing, and
// answers which element takes a pointer at a screen point.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/system.h"
#include "platform/ui/ui_element.h"

namespace eng {
class Engine;
}

namespace eng::ui {

class Canvas;

class UiSystem : public System {
public:
    explicit UiSystem(Engine&) {}

    void collectInput() override;
    void endFrame(double) override { layout(); }
    void nodeRemoved(Node&) override { elements_.clear(); }
    void sceneUnloaded() override { elements_.clear(); }
    int order() const override { return -100; }

    // Lays out every active root canvas now, in drawing order: canvases by sortingOrder (creation order among
    // equals), each tree parents first, earlier siblings first.
    void layout();
    void markDirty() { dirty_ = true; }
    // The elements of the latest layout, back to front. Valid until the next layout or node removal.
    const std::vector<UiElement>& elements() const { return elements_; }
    // The topmost element of the latest layout that takes hits at the point and is still active, or null.
    const UiElement* hitTest(Vec2 screen) const;

    void addCanvas(Canvas* c);
    void removeCanvas(Canvas* c);
    const std::vector<Canvas*>& canvases() const { return canvases_; }

private:
    std::vector<Canvas*> canvases_;  // enabled canvases on active nodes
    std::vector<Canvas*> roots_;
    std::vector<UiElement> elements_;
    bool dirty_ = false;
};

}  // namespace eng::ui
