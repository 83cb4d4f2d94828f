/*
 * Builds small pieces for the lists in the grown-ups' corner and does the arithmetic of paging.
 * Nothing here remembers the current page: the caller holds it, and keptPage and pageCount give
 * the values that showPage expects. A turner must come from makePageTurner, because showPage finds
 * its parts by the child names given there.
 */
#include "app/hub/grown_ups_corner_parts.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/kit/parts.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace hub {

namespace kit = eng::kit;
namespace ui = eng::ui;

ui::Label* text(eng::Engine& e, eng::Node* parent, std::string name, const ui::Place& place,
                std::string words, float size, ui::TextAlign align, bool bold) {
    ui::Label* label =
        kit::label(e, parent, std::move(name), place, std::move(words), {.size = size, .bold = bold});
    label->alignment = align;
    return label;
}

ui::Image* bar(eng::Engine& e, eng::Node* parent, const char* name, const ui::Place& place,
               eng::Color color) {
    ui::Image* image = ui::makeImage(e, parent, name, place, "", color);
    image->raycastTarget = false;
    return image;
}

void clearChildren(eng::Engine& e, eng::Node* node) {
    // Walking forward by index reaches every child only while destroy leaves the child list
    // unchanged during the loop.
    for (size_t i = 0; i < node->childCount(); ++i) e.destroy(node->child(i));
}

int pageCount(size_t items, size_t perPage) {
    // Rounds up: 13 items at 6 a page give (13 + 5) / 6 = 3. A perPage of 0 gives one page instead
    // of a division by zero.
    return perPage ? std::max(1, int((items + perPage - 1) / perPage)) : 1;
}

int keptPage(int page, size_t items, size_t perPage) {
    // A list that shrinks from 13 items to 12 at 6 a page moves page 2 back to page 1. pageCount
    // is at least 1, so the upper bound never falls below the lower one, which std::clamp
    // requires.
    return std::clamp(page, 0, pageCount(items, perPage) - 1);
}

eng::Node* makePageTurner(eng::Engine& e, eng::Node* parent, std::string name, const ui::Place& place,
                          eng::Component& owner, const std::string& list) {
    eng::Node* turner = ui::makeRect(e, parent, std::move(name), place);
    const float w = place.size.x, h = place.size.y;
    const kit::TextStyle arrow{.size = h * 0.6f};
    // In a row 400 by 80 the buttons' centres lie 160 either side of the middle, leaving 240
    // between them for the label.
    kit::textButton(e, turner, "Previous", ui::at(-(w - h) / 2, 0, h, h), "<", arrow)
        ->onClickCall(owner, "PreviousPage", list);
    kit::label(e, turner, "Page", ui::at(0, 0, w - 2 * h, h), "", {.size = h * 0.5f, .bold = false});
    kit::textButton(e, turner, "Next", ui::at((w - h) / 2, 0, h, h), ">", arrow)
        ->onClickCall(owner, "NextPage", list);
    return turner;
}

void showPage(eng::Node* turner, int page, int pages) {
    if (!turner) return;
    turner->setActive(pages > 1);
    // Pages count from 0 but are shown from 1, so page 1 of 3 reads "2 / 3".
    if (auto* label = turner->findChild("Page") ? turner->findChild("Page")->get<ui::Label>() : nullptr)
        label->text = std::to_string(page + 1) + " / " + std::to_string(pages);
    if (eng::Node* previous = turner->findChild("Previous")) previous->setActive(page > 0);
    if (eng::Node* next = turner->findChild("Next")) next->setActive(page + 1 < pages);
}

}  // namespace hub
