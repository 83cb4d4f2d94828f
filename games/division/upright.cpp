#include "games/division/upright.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/world_quad.h"

namespace division {

void Upright::start() { findParts(); }

// Found once, not every frame: a field holds dozens of these, and looking components up by type each frame
// cost more than the rest of the game's update.
void Upright::findParts() {
    quad_ = node().get<eng::WorldQuad>();
    std::vector<eng::Sprite*> found;
    node().getAllInChildren(found, true);  // inactive ones too: they may be shown later
    sprites_.assign(found.begin(), found.end());
}

void Upright::update(float) {
    if (!camera_ || !camera_->isActiveAndEnabled()) camera_ = eng::mainCamera(engine());
    eng::Camera* camera = camera_.get();
    if (!camera) return;
    if (std::any_of(sprites_.begin(), sprites_.end(), [](const eng::Ref<eng::Sprite>& s) { return !s; }))
        findParts();
    const eng::Vec3 at = node().position();
    const int order = orderAt(camera->depthOf(at)) + lift;
    if (quad_) quad_->sortingOrder = order;
    // Pictures face the screen whichever way the thing stands: turned as the camera is.
    const eng::Quat facingScreen = camera->node().rotation();
    for (const eng::Ref<eng::Sprite>& s : sprites_) {
        s->sortingOrder = order;
        if (&s->node() != &node()) s->node().setRotation(facingScreen);
    }

    if (!picture || front.empty()) return;
    // The way the sheep faces against the way the camera looks at it, both flat on the ground.
    const eng::Vec3 camAt = camera->node().position();
    eng::Vec3 look{at.x - camAt.x, 0, at.z - camAt.z};
    eng::Vec3 facing = node().forward();
    facing.y = 0;
    const float ll = look.length(), fl = facing.length();
    if (ll < 1e-5f || fl < 1e-5f) return;
    look = look * (1 / ll);
    facing = facing * (1 / fl);
    const float along = facing.x * look.x + facing.z * look.z;
    const float across = facing.x * look.z - facing.z * look.x;  // > 0: facing to the camera's right
    if (along > 0.7071f) {
        picture->picture = back;
        picture->flipX = false;
    } else if (along < -0.7071f) {
        picture->picture = front;
        picture->flipX = false;
    } else {
        picture->picture = side;
        picture->flipX = across < 0;
    }
}

}  // namespace division
