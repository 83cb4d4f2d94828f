/*
 * Animates a camera's viewSize from its value at the call to `to`, through a Ref that is tested
 * before each write.
 */
#include "platform/render/camera_tweens.h"

#include "platform/core/node.h"
#include "platform/render/camera.h"

namespace eng {

Tween tweenViewSize(Tweens& tweens, Camera& camera, float to, double duration) {
    Ref<Camera> cam = &camera;
    float from = camera.viewSize;
    return tweens.add(camera.node(), duration, [cam, from, to](float t) {
        if (cam) cam->viewSize = lerp(from, to, t);
    });
}

}  // namespace eng
