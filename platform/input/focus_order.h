#pragma once
// Marks a target whose place in the highlight's order is not where it stands on screen: the targets that
// carry one are stepped through by `rank`, lowest first, all together where the first of them comes in
// reading order. A number line that winds across the screen is scanned along the line, so the next number is
// one step away.

#include "platform/core/component.h"

namespace eng {

class FocusOrder final : public ComponentOf<FocusOrder> {
public:
    int rank = 0;

    static void describe(Describe<FocusOrder>& d) { d.name("FocusOrder").field("rank", &FocusOrder::rank); }
};

}  // namespace eng
