/*
 * Makes the templates the play scene copies from: one per row of the creature table, and two
 * bursts of particles for a right and a wrong answer. Creatures and wrong names meet through
 * shared name nodes, so a wrong option is held as a node whose name is the text.
 */
#include <map>
#include <string>

#include "games/turtle/character_script.h"
#include "games/turtle/creatures.h"
#include "games/turtle/scenes/layout.h"
#include "games/turtle/scenes/parts.h"
#include "platform/core/engine.h"
#include "platform/effects/particle_effect.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite.h"

namespace turtle {

std::vector<eng::Ref<eng::Node>> makeCreatureTemplates(eng::Engine& e, eng::Node& names) {
    // One node per distinct name. Looking up a new name puts a null pointer in the map, and the
    // reference lets the next line fill it in, so "Box Turtle" gets one node however many rows
    // offer it.
    std::map<std::string, eng::Node*> tags;
    auto tag = [&](const std::string& name) {
        eng::Node*& n = tags[name];
        if (!n) n = e.createNode(name, &names);
        return n;
    };
    for (const Creature& c : creatures()) tag(c.name);

    std::vector<eng::Ref<eng::Node>> out;
    for (const Creature& c : creatures()) {
        eng::Node* t = e.createTemplate(c.name);
        t->setLocalPosition(layout::kCreatureStart);
        auto* sprite = t->add<eng::Sprite>();
        sprite->picture = "games/turtle/art/" + artName(c.name) + ".svg";
        sprite->size = layout::kCreatureSize;
        // The script moves the creature, so no force or gravity may; the trigger reports contacts
        // without pushing anything.
        t->add<eng::Body2D>(eng::BodyType::Kinematic)->setGravityScale(0);
        t->add<eng::BoxCollider2D>(layout::kCreatureArea)->setTrigger(true);
        auto* script = t->add<CharacterScript>();
        script->speed = c.speed;
        for (const std::string& wrong : c.wrongNames) script->wrongOptions.push_back(tag(wrong));
        out.push_back(t);
    }
    return out;
}

eng::Node* makeCorrectParticle(eng::Engine& e) {
    // Layout counts pixels from the bottom left, this position from the middle of a 1920 by 1080
    // canvas: (1560, 1000) becomes (600, 330).
    eng::Node* t = e.createTemplate("CorrectParticle");
    // Just under the score, which shrinks and grows back with the new point.
    t->setLocalPosition({layout::kScoreAt.x - 960, layout::kScoreAt.y - 540 - 130, 0});
    t->add<eng::ParticleEffect>(eng::ParticleSettings{
        .count = 26,
        .lifetimeMin = 0.7f,
        .lifetimeMax = 1.2f,
        .speedMin = 180,
        .speedMax = 420,
        .radius = 20,
        .sizeStart = 56,
        .sizeEnd = 8,
        .colorStart = {1, 1, 1, 1},
        .colorEnd = {1, 1, 1, 0},
        .picture = "games/turtle/art/star_spark.svg",
        .gravity = {0, -300, 0},
    });
    return t;
}

eng::Node* makeWrongParticle(eng::Engine& e) {
    eng::Node* t = e.createTemplate("WrongParticle");
    // The pull is upwards here, so the puffs drift up while the stars of the right answer fall.
    t->add<eng::ParticleEffect>(eng::ParticleSettings{
        .count = 22,
        .lifetimeMin = 0.6f,
        .lifetimeMax = 1.1f,
        .speedMin = 90,
        .speedMax = 240,
        .radius = 30,
        .sizeStart = 60,
        .sizeEnd = 12,
        .colorStart = {1, 1, 1, 0.95f},
        .colorEnd = {1, 1, 1, 0},
        .picture = "games/turtle/art/puff.svg",
        .gravity = {0, 120, 0},
    });
    return t;
}

}  // namespace turtle
