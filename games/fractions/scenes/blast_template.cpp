#include "games/fractions/scenes/blast_template.h"

#include "games/fractions/blast_effect.h"
#include "games/fractions/scenes/ui_parts.h"
#include "platform/ui/rect.h"

namespace fractions {

eng::Node* buildBlastTemplate(eng::Engine& e, float side, eng::ParticleSettings sparks) {
    eng::Node* blast = e.createTemplate("Blast");
    blast->add<eng::ui::Rect>()->sizeDelta = {side, side};
    parts::picture(blast, "games/fractions/art/blast.svg");
    blast->add<BlastEffect>();

    sparks.colorEnd = {1, 1, 1, 0.2f};
    sparks.picture = "games/fractions/art/spark.svg";
    e.createNode("Sparks", blast)->add<eng::ParticleEffect>(sparks);
    return blast;
}

}  // namespace fractions
