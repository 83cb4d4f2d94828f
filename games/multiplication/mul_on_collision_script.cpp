/*
 * Decides what a thrown character's contact means. A border only makes a sound and leaves the
 * character in play; anything else is a landing, judged by the "correct" tag. A landing colours
 * the box, updates the score or the lives, starts the controller's follow-up and records the
 * answer. Then the character leaves the physics and shrinks into the box. The controller, score
 * and sound managers are reached through statics, and each is skipped when absent.
 */
#include "games/multiplication/mul_on_collision_script.h"

#include "games/multiplication/mul_controller_script_lvl2.h"
#include "games/multiplication/mul_score_manager_lvl2.h"
#include "games/multiplication/sound_manager2.h"
#include "platform/core/engine.h"
#include "platform/kit/record.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace multiplication {

namespace {
// A box without an image keeps its look; the landing still counts.
void tint(eng::Node& box, eng::Color to) {
    if (auto* image = box.get<eng::ui::Image>()) eng::ui::tweenColor(box.engine().tweens(), *image, to, 2.0);
}
}  // namespace

void MulOnCollisionScript::onCollisionEnter(const eng::Contact& contact) {
    eng::Node* other = contact.other;
    if (!other) return;
    SoundManager2* sound = SoundManager2::sm;
    if (other->hasTag("Borders")) {
        if (sound) sound->PlaySound(sound->level1Sounds.bouncesound);
        return;
    }
    // Once it has landed the character takes part in no more contacts; a second body touched in the same
    // step must not count as a second landing.
    auto* circle = node().get<eng::CircleCollider2D>();
    if (circle && !circle->enabled()) return;

    MulControllerScriptLvl2* cs = MulControllerScriptLvl2::cs2;
    MulScoreManagerLvl2* score = MulScoreManagerLvl2::sm;
    if (other->hasTag("correct")) {
        tint(*other, eng::Color{0, 1, 0, 1});
        if (score) score->UpdateScore();
        if (cs) {
            // Set before the call, so the controller already knows which box was hit when it
            // spawns the copies.
            cs->currHitObj = other;
            cs->SpawnMoreOnCorrect();
        }
        if (sound) sound->PlaySound(sound->level1Sounds.correctSound);
    } else {
        tint(*other, eng::Color{1, 0, 0, 1});
        if (score) score->ReduceLife();
        // wrongCount is read after ReduceLife. At exactly 3 the thumbs-down and the wrong sound
        // are both left out; with no score manager they go ahead.
        if (!score || score->wrongCount != 3) {
            if (cs) cs->startRoutine(cs->WrongAnswerAnim());
            if (sound) sound->PlaySound(sound->level1Sounds.wrongsound);
        }
    }

    // The question hides the factor the player had to find: a characterValue of 4 with a correctNo
    // of 3 is recorded as "4 × ? = 12". Without a score manager the record carries no score.
    if (cs)
        eng::kit::recordAnswer(engine(), {.game = "multiplication",
                                          .question = std::to_string(cs->characterValue) + " × ? = " +
                                                      std::to_string(cs->correctNo * cs->characterValue),
                                          .answer = eng::kit::shownText(*other),
                                          .right = other->hasTag("correct"),
                                          .score = score ? std::optional<int>(score->score) : std::nullopt});

    // This is what the enabled check above looks for, so it must happen within the same call as
    // the landing.
    if (circle) circle->setEnabled(false);
    if (auto* body = node().get<eng::Body2D>()) body->setSimulated(false);
    // Aims at the box's first child, or at the box itself when it has none. The jump and the
    // shrinking both take 0.4, so the character vanishes just as it arrives.
    eng::Vec3 inside = other->child(0) ? other->child(0)->position() : other->position();
    tweens().jump(node(), inside, 10, 1, 0.4);
    tweens().scale(node(), eng::Vec3{0, 0, 0}, 0.4);
    if (eng::Node* first = node().child(0)) first->setActive(false);
    node().setEulerAngles(eng::Vec3{0, 0, 90});

    // Right and wrong landings both clear the old options, but not once wrongCount has reached 3.
    // The routine is started on the controller, not on the character that is shrinking away.
    if ((!score || score->wrongCount <= 2) && cs) cs->startRoutine(cs->RemoveOldOptions());
}

}  // namespace multiplication
