/*
 * Calls one handler on each enabled component of a node, checking the node again before every
 * call.
 */
#include "platform/physics2d/contact_events.h"

#include "platform/core/node.h"

namespace eng {

void deliverContact(Node& node, ContactHandler handler, const Contact& contact) {
    Ref<Node> self(&node);
    const size_t count = node.components().size();
    for (size_t i = 0; i < count; ++i) {
        if (!self || self->destroyed() || !self->activeInScene()) return;
        const auto& list = self->components();
        // A handler may have shortened the list since the count was taken.
        if (i >= list.size()) return;
        Component& c = *list[i];
        if (!c.enabled()) continue;
        (c.*handler)(contact);
    }
}

}  // namespace eng
