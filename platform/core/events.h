#pragma once
// The events that the interaction layer delivers to components.

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {

class Node;

// A contact or trigger overlap with another node's collider.
struct Contact {
    Ref<Node> other;
    Vec2 point;   // world point of the first contact (2D), or the other's position
    Vec2 normal;  // pointing from this collider towards the other (2D contacts)
    Vec3 relativeVelocity;
};

// A pointer event. Screen positions are in pixels of the logical view, origin bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
    Ref<Node> pressed;  // the node the pointer went down on
    Ref<Node> dragged;  // the node being dragged, for drop
    Ref<Node> hovered;  // the node under the pointer now
};

}  // namespace eng
