#include "games/tessellation/tess2_drag_drop.h"

#include "games/tessellation/tess2_palette_layout.h"
#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"

namespace tessellation {

namespace {
void takeHits(eng::Node& piece, bool on) {
    if (auto* image = piece.get<eng::ui::Image>()) image->raycastTarget = on;
}

// The pieces left in the palette close up, or open a gap for one coming home.
void closeUp(eng::Node* palette) {
    if (auto* row = palette ? palette->get<Tess2PaletteLayout>() : nullptr) row->arrange();
}
}  // namespace

void Tess2DragDrop::awake() {
    // The board layer and palette of this piece's own level: the copy is whole when its parts awake.
    onShadow = findWithTag("onShadow");
    onPanel = findWithTag("onPanel");
    rectTransform = node().get<eng::ui::Rect>();
    canvasGroup = node().get<eng::ui::Group>();
    if (rectTransform) startPos = {rectTransform->anchoredPosition.x, rectTransform->anchoredPosition.y, 0};
    eng::Node* camera = findWithTag("MainCamera");
    cam = camera ? camera->get<eng::Camera>() : nullptr;
}

void Tess2DragDrop::onBeginDrag(const eng::PointerEvent&) {
    if (onShadow) {
        node().setParent(onShadow.get(), true);
        // Settle the anchored position in the new parent now, so that this frame's movement adds to it.
        if (rectTransform) rectTransform->refresh();
        closeUp(onPanel);
    }
    if (canvasGroup) {
        canvasGroup->alpha = 0.6f;
        canvasGroup->blocksRaycasts = false;
    }
    node().setTag("Untagged");
}

void Tess2DragDrop::onDrag(const eng::PointerEvent& ev) {
    if (!rectTransform) return;
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    rectTransform->anchoredPosition += ev.delta / scale;
}

void Tess2DragDrop::onEndDrag(const eng::PointerEvent&) {
    if (node().tag() == "Panel") return;
    if (cam) CurrentPos = cam->worldToViewport(node().position());
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->blocksRaycasts = true;
    }
    // A place took it a moment ago, in the drop: it stays there.
    if (node().tag() == "atPlace") return;
    if (!rectTransform) return;
    if (rectTransform->anchoredPosition.y < kPaletteTop) goHome();
    if (rectTransform->anchoredPosition.y > kPaletteTop) startRoutine(moveBack());
    if (CurrentPos.x > 0.9f || CurrentPos.x < 0.1f || CurrentPos.y > 1) goHome();
}

eng::Routine Tess2DragDrop::moveBack() {
    co_await eng::wait(0.01);
    if (node().tag() != "atPlace") goHome();
}

void Tess2DragDrop::goHome() {
    if (onPanel) node().setParent(onPanel.get(), true);
    if (rectTransform) rectTransform->anchoredPosition = {startPos.x, startPos.y};
    node().setTag("Untagged");
    takeHits(node(), true);
    closeUp(onPanel);
}

}  // namespace tessellation
