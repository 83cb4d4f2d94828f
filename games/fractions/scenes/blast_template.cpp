/*
 * Builds either kind of blast by one shared recipe: the kind picks a row of numbers, and the same
 * code then sizes the picture, attaches the effect script and hangs a spark emitter beneath it. A
 * change to the node structure therefore reaches both kinds, while a change to a row touches one.
 */
#include "games/fractions/scenes/blast_template.h"

#include "games/fractions/blast_effect.h"
#include "games/fractions/scenes/ui_parts.h"
#include "platform/effects/particle_effect.h"
#include "platform/ui/rect.h"

namespace fractions {

namespace {

struct Look {
    float side;  // the picture's width and height
    int sparks;
    float lifeMin, lifeMax;    // seconds
    float speedMin, speedMax;  // units per second
    float radius;              // how far from the middle the sparks start
    float sizeStart, sizeEnd;
    // Kept positive here and negated when the sparks are built: 700 becomes a gravity of {0, -700,
    // 0}.
    float fall;  // the sparks' gravity, downwards
};

// The kind itself is the index, so the rows must follow the order of the Blast enumerators:
// Question is 1 and takes the second row. A new enumerator without a row would read past the end.
constexpr Look kLooks[] = {
    /* Wall */ {720, 18, 0.5f, 0.8f, 350, 800, 120, 90, 10, 700},
    /* Question */ {380, 12, 0.4f, 0.7f, 250, 600, 60, 60, 8, 600},
};

}  // namespace

eng::Node* buildBlastTemplate(eng::Engine& e, Blast kind) {
    const Look& look = kLooks[int(kind)];
    eng::Node* blast = e.createTemplate("Blast");
    blast->add<eng::ui::Rect>()->sizeDelta = {look.side, look.side};
    parts::picture(blast, "games/fractions/art/blast.svg");
    blast->add<BlastEffect>();
    e.createNode("Sparks", blast)
        ->add<eng::ParticleEffect>(eng::ParticleSettings{.count = look.sparks,
                                                         .lifetimeMin = look.lifeMin,
                                                         .lifetimeMax = look.lifeMax,
                                                         .speedMin = look.speedMin,
                                                         .speedMax = look.speedMax,
                                                         .radius = look.radius,
                                                         .sizeStart = look.sizeStart,
                                                         .sizeEnd = look.sizeEnd,
                                                         .colorEnd = {1, 1, 1, 0.2f},
                                                         .picture = "games/fractions/art/spark.svg",
                                                         .gravity = {0, -look.fall, 0}});
    return blast;
}

}  // namespace fractions
