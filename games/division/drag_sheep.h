#pragma once
// Drags a sheep over the field: the press takes the sheep's offset from the pointer's point on the ground,
// each drag step moves its rigid body there by a physics move, at the sheep's own height. A penned sheep
// (`entered`) is not dragged.

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/physics3d/body3d.h"

namespace division {

class DragSheep : public eng::Script<DragSheep> {
public:
    eng::Vec3 mOffset;
    float mZCoor = 0;
    eng::Vec3 temPos;
    eng::Ref<eng::Body3D> myRigidBody;
    bool entered = false;
    eng::Vec3 startPos;

    void start() override;
    void onPointerPressed(const eng::PointerEvent& ev) override;
    void onPointerDragged(const eng::PointerEvent& ev) override;

    // Where the pointer points on the ground, at the height of the sheep (at the depth `mZCoor` when the
    // pointer's ray never meets that height).
    eng::Vec3 GetMouseWorldPos(eng::Vec2 pointer) const;
    // The nearest point to `at`, on the ground at its height, whose place on screen is in sight.
    eng::Vec3 inSight(eng::Vec3 at) const;

    static void describe(eng::Describe<DragSheep>& d) {
        using C = DragSheep;
        d.name("DragSheep")
            .field("mOffset", &C::mOffset)
            .field("mZCoor", &C::mZCoor)
            .field("temPos", &C::temPos)
            .field("myRigidBody", &C::myRigidBody)
            .field("entered", &C::entered)
            .field("startPos", &C::startPos);
    }
};

// The part of the view a dragged sheep's feet stay in, in reference pixels: inside the edges, above the
// Submit button and below the labels along the top, so that it can always be seen and picked up again.
struct InSight {
    static constexpr float kLeft = 60, kRight = 1860, kBottom = 160, kTop = 820;
};

}  // namespace division
