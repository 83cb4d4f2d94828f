#pragma once
// The grown-ups' corner's small pieces: plain text and bars, and page turners.
//
// A list in the grown-ups' corner that is longer than its room is shown a page at a time, with a turner
// under or beside it: "<", "2 / 3", ">". The turner's buttons call the owner's PreviousPage and NextPage
// with the list's name; the turner is hidden while the whole list fits on one page, so every child and
// every game played is always within reach.

#include <cstddef>
#include <string>

#include "platform/core/math.h"
#include "platform/ui/builders.h"
#include "platform/ui/label.h"

namespace eng::ui {
class Image;
}

namespace eng {
class Component;
class Engine;
class Node;
}  // namespace eng

namespace hub {

// Ink on the corner's light plates, `size` reference pixels high.
eng::ui::Label* text(eng::Engine& e, eng::Node* parent, std::string name, const eng::ui::Place& place,
                     std::string words, float size, eng::ui::TextAlign align = eng::ui::TextAlign::Centre,
                     bool bold = false);
// A rectangle of one colour that takes no hits: a chart's bar, a card's plate.
eng::ui::Image* bar(eng::Engine& e, eng::Node* parent, const char* name, const eng::ui::Place& place,
                    eng::Color color);

// Destroys every child of `node`, for a list that is drawn again.
void clearChildren(eng::Engine& e, eng::Node* node);

// How many pages `items` take at `perPage` a page (at least one, for the empty list).
int pageCount(size_t items, size_t perPage);
// `page` kept within the list's pages.
int keptPage(int page, size_t items, size_t perPage);

// "Previous", "Page" and "Next" in a row of the given place; the buttons are square, as high as the row.
eng::Node* makePageTurner(eng::Engine& e, eng::Node* parent, std::string name, const eng::ui::Place& place,
                          eng::Component& owner, const std::string& list);
// Shows page `page` (from 0) of `pages`: the turner only when there is more than one, each button only
// when it leads somewhere.
void showPage(eng::Node* turner, int page, int pages);

}  // namespace hub
