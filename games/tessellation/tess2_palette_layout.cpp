/*
 * Lays the remaining pieces out in one row, first measuring the row to size the content, then
 * placing each piece and storing its new home.
 */
#include "games/tessellation/tess2_palette_layout.h"

#include <algorithm>

#include "games/tessellation/tess2_drag_drop.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_changed.h"

namespace tessellation {

void Tess2PaletteLayout::arrange() {
    std::vector<eng::Node*> row;
    // A piece dragged out has another parent, which is how it drops out of the row.
    for (const eng::Ref<eng::Node>& p : pieces)
        if (eng::Node* n = p.get(); n && !n->destroyed() && n->parent() == &node()) row.push_back(n);
    auto* content = node().get<eng::ui::Rect>();
    if (!content) return;
    float length = kGap;
    for (eng::Node* n : row)
        if (auto* r = n->get<eng::ui::Rect>()) length += r->sizeDelta.x + kGap;
    // Two pieces 100 wide need 40 + 140 + 140 = 320; with minWidth 600 their centres land at -70
    // and 70.
    const float width = std::max(length, minWidth);
    content->sizeDelta.x = width;
    eng::ui::uiChanged(*content);
    // Centred in the content when they fit the viewport; the content then stands still at its start.
    float x = (width - length) / 2 + kGap - width / 2;
    for (eng::Node* n : row) {
        auto* r = n->get<eng::ui::Rect>();
        if (!r) continue;
        r->anchoredPosition = {x + r->sizeDelta.x / 2, 0};
        eng::ui::uiChanged(*r);
        if (auto* drag = n->get<Tess2DragDrop>()) drag->startPos = {r->anchoredPosition.x, 0, 0};
        x += r->sizeDelta.x + kGap;
    }
}

}  // namespace tessellation
