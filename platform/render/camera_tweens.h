#pragma once
// Tweens of a camera's view size (zooming a 2D scene in or out).

#include "platform/core/tweens.h"

namespace eng {

class Camera;

Tween tweenViewSize(Tweens& tweens, Camera& camera, float to, double duration);

}  // namespace eng
