#include "games/tessellation/tess2_item_slot.h"

#include "games/tessellation/tess2_drag_drop.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace tessellation {

void Tess2ItemSlot::start() {
    onShadow = findWithTag("onShadow");
    onPanel = findWithTag("onPanel");
}

void Tess2ItemSlot::onDrop(const eng::PointerEvent& ev) {
    eng::Node* dragged = ev.dragged.get();
    // Only a piece is ever placed: a drag of the picture, a place or the palette itself ends here.
    Tess2DragDrop* piece = dragged ? dragged->get<Tess2DragDrop>() : nullptr;
    if (!piece) return;
    for (const eng::Ref<eng::Node>& obj : Objs) {
        if (obj.get() == dragged) canDrop = true;
        startRoutine(canDropfalse());
    }
    if (dragged->tag() == "Panel") return;
    auto* image = dragged->get<eng::ui::Image>();
    if (canDrop && !holding) {
        if (onShadow) dragged->setParent(onShadow.get(), true);
        if (auto* rect = dragged->get<eng::ui::Rect>())
            if (auto* own = node().get<eng::ui::Rect>()) rect->anchoredPosition = own->anchoredPosition;
        dragged->setTag("atPlace");
        if (image) image->raycastTarget = false;
        holding = dragged;
        return;
    }
    // Not one of this place's pieces, or the place is taken already.
    piece->goHome();
}

eng::Routine Tess2ItemSlot::canDropfalse() {
    co_await eng::wait(0.05);
    canDrop = false;
}

}  // namespace tessellation
