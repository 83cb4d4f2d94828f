/*
 * Turns pointer presses and drags into movement of a sheep across a horizontal plane at its own
 * height. A press records the gap between the sheep and the pointer's point on that plane, and
 * each later drag adds the gap back, so the sheep does not jump to the pointer. Drags are ignored
 * while `entered` is set, which FencePositions does when a farm takes the sheep.
 */
#include "games/division/drag_sheep.h"

#include <algorithm>
#include <cmath>

#include "games/division/sheep_back.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace division {

void DragSheep::start() {
    myRigidBody = node().get<eng::Body3D>();
    // SheepBack stays off until a farm takes the sheep and enables it.
    if (auto* back = node().get<SheepBack>()) back->enabled = false;
    startPos = node().position();
}

// Solves origin.y + t * direction.y = height for t: from y 10 with direction.y -0.5 and height 0,
// t is 20. A nearly level ray or a t behind the camera falls back to depth `mZCoor`, so the press
// must set that first.
eng::Vec3 DragSheep::GetMouseWorldPos(eng::Vec2 pointer) const {
    eng::Camera* camera = eng::mainCamera(engine());
    if (!camera) return node().position();
    const float height = node().position().y;
    const eng::Ray ray = camera->screenToRay(pointer);
    if (std::fabs(ray.direction.y) > 1e-4f) {
        const float along = (height - ray.origin.y) / ray.direction.y;
        if (along > 0) return ray.at(along);
    }
    return camera->screenToWorld({pointer.x, pointer.y, mZCoor});
}

// Clamps the screen position and casts it back onto the plane: a screen x of 2000 becomes 1860. A
// point already inside returns untouched, without the round trip's rounding.
eng::Vec3 DragSheep::inSight(eng::Vec3 at) const {
    eng::Camera* camera = eng::mainCamera(engine());
    if (!camera) return at;
    const eng::Vec3 seen = camera->worldToScreen(at);
    const eng::Vec2 kept{std::clamp(seen.x, InSight::kLeft, InSight::kRight),
                         std::clamp(seen.y, InSight::kBottom, InSight::kTop)};
    if (seen.z > 0 && kept.x == seen.x && kept.y == seen.y) return at;
    const eng::Ray ray = camera->screenToRay(kept);
    if (std::fabs(ray.direction.y) < 1e-4f) return at;
    const float along = (at.y - ray.origin.y) / ray.direction.y;
    return along > 0 ? ray.at(along) : at;
}

void DragSheep::onPointerPressed(const eng::PointerEvent& ev) {
    if (time().scale() <= 0) return;  // a shown panel stops play
    if (eng::Camera* camera = eng::mainCamera(engine())) mZCoor = camera->worldToScreen(node().position()).z;
    const eng::Vec3 at = myRigidBody ? myRigidBody->node().position() : node().position();
    mOffset = at - GetMouseWorldPos(ev.position);
    if (auto* bleat = node().get<eng::AudioSource>()) bleat->play();
}

void DragSheep::onPointerDragged(const eng::PointerEvent& ev) {
    if (entered || time().scale() <= 0) return;
    const eng::Vec3 pointer = GetMouseWorldPos(ev.position);
    const float y = node().position().y;
    // Kept on the field in sight: a sheep let go past its edge would be out of reach.
    temPos = inSight({pointer.x + mOffset.x, y, pointer.z + mOffset.z});
    if (myRigidBody)
        myRigidBody->movePosition(temPos);
    else
        node().setPosition(temPos);
}

}  // namespace division
