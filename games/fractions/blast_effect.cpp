/*
 * Pops its node up to full size on start, then fades out its image, if any.
 */
#include "games/fractions/blast_effect.h"

#include "platform/core/engine.h"
#include "platform/ui/image.h"

namespace fractions {

void BlastEffect::start() {
    node().setLocalScale({0.3f, 0.3f, 0.3f});
    tweens().scale(node(), 1.0f, 0.3).setEase(eng::Ease::OutBack);
    if (auto* image = node().get<eng::ui::Image>()) {
        eng::Ref<eng::ui::Image> img(image);
        // The fade ends at 0.6 + 0.4 = 1 s, just when MoveWallsScript::Blast destroys the wall.
        tweens()
            .value(node(), 1, 0, 0.4,
                   [img](float a) {
                       if (img) img->color.a = a;
                   })
            .setDelay(0.6);
    }
}

}  // namespace fractions
