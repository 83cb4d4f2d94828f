#pragma once
// Tweens of UI values: colours, fill fractions and group opacity. Like every tween they run in game time,
// ease out-quad unless told otherwise, and end without completing when the element's node is destroyed.

#include "platform/core/math.h"
#include "platform/core/tweens.h"

namespace eng::ui {

class Group;
class Image;
class Label;

Tween tweenColor(Tweens& tweens, Image& image, Color to, double duration);
Tween tweenColor(Tweens& tweens, Label& label, Color to, double duration);
Tween tweenFill(Tweens& tweens, Image& image, float to, double duration);
Tween tweenAlpha(Tweens& tweens, Group& group, float to, double duration);

}  // namespace eng::ui
