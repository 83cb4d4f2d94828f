/*
 * Runs both sides of the naming game, with isBox choosing the side: creatures crawl and react to
 * triggers, boxes take taps. A tap on a box compares the box's node name with the controller's
 * right name. A right answer steers the creature to the box, and the next one is spawned when it
 * touches the border; a wrong answer shrinks it, and OnWrong spawns the next after a pause. The
 * creature's fate leaves Crawling once, so later taps and the other endings pass it by.
 */
#include "games/turtle/character_script.h"

#include <cmath>

#include "games/turtle/score_manager_script.h"
#include "games/turtle/turt_controller_script.h"
#include "games/turtle/turt_sound_manager_script.h"
#include "platform/core/engine.h"
#include "platform/kit/record.h"
#include "platform/physics2d/collider2d.h"

namespace turtle {

namespace {
constexpr float kSpeedToBox = 3;
constexpr double kShrinkSeconds = 1;
// Counted from the wrong tap, like the other delays: the creature has shrunk to nothing at 1 s,
// the next is asked for at 2 s, and the old node goes at 2.5 s. The two can overlap for half a
// second, but the old one is invisible by then.
constexpr double kGoneAfter = 2.5;
constexpr double kEffectSeconds = 3;
constexpr double kNextAfterWrong = 2;
constexpr float kRadToDeg = 57.29577951308232f;

// Wrong counts 0 to 2 play on and the third ends the game. Without a score manager this is false,
// so no next creature is spawned after a mistake.
bool stillPlaying(const ScoreManagerScript* score) { return score && score->wrongCount <= 2; }
}  // namespace

void CharacterScript::update(float dt) {
    // Movement follows the creature's own left, so answer can steer it just by turning it.
    if (!isBox) node().translate(node().right() * (-speed * dt));
}

void CharacterScript::onPointerPressed(const eng::PointerEvent&) {
    TurtControllerScript* cs = TurtControllerScript::cs;
    if (!cs || cs->isGameOver) return;
    if (!isBox) {
        // Tapping the creature itself only notes its name.
        cs->caterPillarname = node().name();
        return;
    }
    answer();
}

void CharacterScript::answer() {
    TurtControllerScript* cs = TurtControllerScript::cs;
    eng::Node* creature = cs->liveCreature();
    auto* walker = creature ? creature->get<CharacterScript>() : nullptr;
    // A second tap, on this box or another, stops here while the named creature is still leaving,
    // so one creature is answered once.
    if (!walker || walker->fate != Fate::Crawling) return;

    cs->isAnswerSelected = true;
    cs->DisableBoxColliders(false);
    cs->boxName = node().name();
    // Recorded before UpdateScore runs, so the point for a right answer is added by hand: a right
    // tap at score 4 is recorded with 5, a wrong one with 4.
    eng::kit::recordAnswer(
        engine(), {.game = "turtle",
                   .question = cs->rightName(),
                   .answer = cs->boxName,
                   .right = cs->boxName == cs->rightName(),
                   .score = ScoreManagerScript::sm ? std::optional<int>(ScoreManagerScript::sm->score +
                                                                        (cs->boxName == cs->rightName()))
                                                   : std::nullopt});
    if (cs->boxName != cs->rightName()) {
        walker->fate = Fate::NamedWrongly;
        startRoutine(OnWrong());
        return;
    }

    // It turns to the box and crawls there, its left (the way it crawls) pointing at it.
    walker->fate = Fate::NamedRightly;
    const eng::Vec3 box = node().position(), at = creature->position();
    eng::Vec3 d{box.x - at.x, box.y - at.y, 0};
    const float length = d.length();
    // At zero distance there is no direction to divide out, and the creature keeps its rotation.
    if (length > 0) {
        walker->dir = d * (1 / length);
        // Both parts are negated because the left side must face the box. For a box straight
        // above, dir is (0, 1) and the angle is -90 degrees, which turns left to up.
        const float angle = std::atan2(-walker->dir.y, -walker->dir.x) * kRadToDeg;
        creature->setRotation(eng::Quat::axisAngle({0, 0, 1}, angle));
    }
    walker->speed = kSpeedToBox;
    if (auto* area = node().get<eng::BoxCollider2D>()) area->setEnabled(false);
    cs->CheckForAnswer();
    if (cs->correctParticle) {
        eng::Node* effect = instantiate(*cs->correctParticle, cs->parentCanvas);
        destroy(effect, float(kEffectSeconds));
    }
    if (ScoreManagerScript* score = ScoreManagerScript::sm) score->UpdateScore();
}

// Runs on the tapped box after answer has marked the creature NamedWrongly, which keeps the
// borders from ending it a second time.
eng::Routine CharacterScript::OnWrong() {
    TurtControllerScript* cs = TurtControllerScript::cs;
    ScoreManagerScript* score = ScoreManagerScript::sm;
    TurtSoundManagerScript* sound = TurtSoundManagerScript::sm;
    if (!cs) co_return;
    eng::Node* creature = cs->liveCreature();
    if (score) score->WrongAnswerSelected();
    if (creature) {
        tweens().scale(*creature, 0.0f, kShrinkSeconds);
        destroy(creature, float(kGoneAfter));
        if (cs->wrongParticle) {
            eng::Node* effect =
                instantiate(*cs->wrongParticle, creature->position(), eng::Quat{}, cs->parentCanvas);
            destroy(effect, float(kEffectSeconds));
        }
    }
    // Asked after WrongAnswerSelected, so a mistake that ends the game is already counted.
    if (stillPlaying(score) && sound) sound->PlaySound(sound->wrongsound);

    co_await eng::wait(kNextAfterWrong);
    // Fetched again because the managers may have changed or gone during the wait.
    score = ScoreManagerScript::sm;
    sound = TurtSoundManagerScript::sm;
    if (!stillPlaying(score)) co_return;
    if (TurtControllerScript* c = TurtControllerScript::cs) c->SpawnRandomTortoise();
    if (sound) sound->PlaySound(sound->wrongsound);
}

void CharacterScript::onTriggerEnter(const eng::Contact& contact) {
    if (isBox) return;
    eng::Node* other = contact.other.get();
    if (!other) return;
    TurtControllerScript* cs = TurtControllerScript::cs;

    // Each border ends only the creature that touched it, and only one in its own state: "Border" a rightly
    // named creature on its way to its box, "BorderNotAnswered" one that was never named. A wrongly named
    // creature shrinks away and ignores them both.
    if (other->name() == "Border" && fate == Fate::NamedRightly) {
        // The next creature comes from here and not from answer, so it waits until this one has
        // finished its crawl.
        destroy(&node());
        if (cs) cs->SpawnRandomTortoise();
    }
    if (other->hasTag("water")) {
        if (TurtSoundManagerScript* sound = TurtSoundManagerScript::sm) {
            if (sound->crawlSource) sound->crawlSource->stop();
            sound->PlaySound(sound->waveSound);
        }
    }
    if (other->name() == "BorderNotAnswered" && fate == Fate::Crawling) {
        destroy(&node());
        ScoreManagerScript* score = ScoreManagerScript::sm;
        if (cs)
            eng::kit::recordAnswer(engine(),
                                   {.game = "turtle",
                                    .question = cs->rightName(),
                                    .answer = "(not named)",
                                    .score = score ? std::optional<int>(score->score) : std::nullopt});
        // Leaving unnamed goes through the same call as a wrong tap, so the check below must
        // follow it.
        if (score) score->WrongAnswerSelected();
        if (cs && stillPlaying(score)) cs->SpawnRandomTortoise();
    }
}

}  // namespace turtle
