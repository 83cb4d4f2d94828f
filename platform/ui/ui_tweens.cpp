/*
 * Builds the tweens of UI colours, fill fractions and opacity from one template, which takes the
 * member to change and a function that mixes two of its values. The public functions choose the
 * member and the mixer. Each tween is tied to the component's node and writes the field directly
 * at every step.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/core/node.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace eng::ui {

namespace {

// The component may go before its node does; the tween then does nothing more.
template <class C, class V, class Lerp>
Tween tweenField(Tweens& tweens, C& c, V C::*field, V to, double duration, Lerp mix) {
    Ref<C> ref = &c;
    // Read once, when the tween is made: a value written to the field later does not move the
    // start, and the next step overwrites it.
    V from = c.*field;
    return tweens.add(c.node(), duration, [ref, field, from, to, mix](float t) {
        if (C* p = ref.get()) p->*field = mix(from, to, t);
    });
}

}  // namespace

Tween tweenColor(Tweens& tweens, Image& image, Color to, double duration) {
    return tweenField(tweens, image, &Image::color, to, duration,
                      [](Color a, Color b, float t) { return lerp(a, b, t); });
}

Tween tweenColor(Tweens& tweens, Label& label, Color to, double duration) {
    return tweenField(tweens, label, &Label::color, to, duration,
                      [](Color a, Color b, float t) { return lerp(a, b, t); });
}

Tween tweenFill(Tweens& tweens, Image& image, float to, double duration) {
    return tweenField(tweens, image, &Image::fillAmount, to, duration,
                      [](float a, float b, float t) { return lerp(a, b, t); });
}

Tween tweenAlpha(Tweens& tweens, Group& group, float to, double duration) {
    return tweenField(tweens, group, &Group::alpha, to, duration,
                      [](float a, float b, float t) { return lerp(a, b, t); });
}

}  // namespace eng::ui
