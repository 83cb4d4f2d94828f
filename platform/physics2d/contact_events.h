#pragma once
// Hands a physics event to the components of one node. Shared by the 2D and 3D layers so both follow the
// same rule: only enabled components of an active node that is not destroyed hear of it.

#include "platform/core/events.h"

namespace eng {

class Component;
class Node;

using ContactHandler = void (Component::*)(const Contact&);

// Calls `handler` on every enabled component of `node`. A handler may destroy or deactivate the node, or
// add components: delivery stops once the node is destroyed or inactive, and components added during it
// hear from the next event on.
void deliverContact(Node& node, ContactHandler handler, const Contact& contact);

}  // namespace eng
