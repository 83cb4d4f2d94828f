/*
 * Walks up the parents, reading each group's current flags, and stops at the first one blocking
 * interaction.
 */
#include "platform/ui/group.h"

#include "platform/core/node.h"

namespace eng::ui {

bool groupsInteractable(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        if (const Group* g = n->get<Group>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

}  // namespace eng::ui
