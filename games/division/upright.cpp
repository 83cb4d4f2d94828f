#include "games/division/upright.h"

#include <cmath>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/world_quad.h"

namespace division {

void Upright::update(float) {
    eng::Camera* camera = eng::mainCamera(engine());
    if (!camera) return;
    const eng::Vec3 at = node().position();
    const int order = orderAt(camera->worldToScreen(at).z) + lift;
    if (auto* q = node().get<eng::WorldQuad>()) q->sortingOrder = order;
    static thread_local std::vector<eng::Sprite*> sprites;
    sprites.clear();
    node().getAllInChildren(sprites);
    // Pictures face the screen whichever way the thing stands: turned as the camera is.
    const eng::Quat facingScreen = camera->node().rotation();
    for (eng::Sprite* s : sprites) {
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
