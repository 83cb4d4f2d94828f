#pragma once
// Marks a world node where a dragged piece can be put (a pen, a measuring bar): a keyboard or switch user who
// has picked a piece chooses one of these, and the piece is dragged there as a finger would drag it. UI
// elements that take drops need no mark. `offset` moves the spot, in the node's own units, from the node's
// place. `size`, in the node's own units round the spot, is the area the highlight's ring goes round (a long
// bar); without one, the ring goes round the ground the node's 3D collider covers (a pen), or its
// shape as for any object.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

class DropPlace final : public ComponentOf<DropPlace> {
public:
    Vec3 offset;
    Vec2 size;

    static void describe(Describe<DropPlace>& d) {
        d.name("DropPlace").field("offset", &DropPlace::offset).field("size", &DropPlace::size);
    }
};

}  // namespace eng
