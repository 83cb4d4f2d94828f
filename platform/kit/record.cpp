/*
 * Finds the text a node shows by searching its subtree depth first.
 */
#include "platform/kit/record.h"

#include "platform/ui/label.h"

namespace eng::kit {

std::string shownText(const Node& node) {
    // A label here ends the search even when empty; the parent's loop then tries the next child.
    if (const auto* label = node.get<ui::Label>()) return label->text;
    for (size_t i = 0; i < node.childCount(); ++i)
        if (const Node* child = node.child(i)) {
            std::string text = shownText(*child);
            if (!text.empty()) return text;
        }
    return {};
}

}  // namespace eng::kit
