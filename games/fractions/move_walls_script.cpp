/*
 * Drives a fraction wall from its slide to its destruction. Each frame the wall moves along its
 * own axis, and a tap on a bomb records the answer and makes that bomb heavy. A wrong tap shrinks
 * the three bombs and raises a flag on the controller, while a right one locks them against
 * further taps. Scoring waits until a bomb tagged correct enters the wall's trigger, which starts
 * the routine that hides the wall and destroys it a second later.
 */
#include "games/fractions/move_walls_script.h"

#include "games/fractions/controller_script.h"
#include "games/fractions/score_manager.h"
#include "games/fractions/sound_manager.h"
#include "games/fractions/wall_questions.h"
#include "platform/core/engine.h"
#include "platform/input/input_router.h"
#include "platform/kit/record.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace fractions {

namespace {

constexpr float kDropGravity = 20;  // a tapped bomb drops fast enough to land before the wall moves on
constexpr double kShrinkSeconds = 2;
constexpr double kBlastSeconds = 1;
constexpr eng::Vec3 kBlastOffset{0, 20, 0};

void stopPresses(eng::Node* bomb) {
    if (!bomb) return;
    if (auto* image = bomb->get<eng::ui::Image>()) image->raycastTarget = false;
    // A button takes hits whatever its image says, so the bomb's button is switched off as well.
    if (auto* button = bomb->get<eng::ui::Button>()) button->interactable = false;
}

void setCollider(eng::Node* node, bool on) {
    if (!node) return;
    if (auto* box = node->get<eng::BoxCollider2D>()) box->setEnabled(on);
}

}  // namespace

void MoveWallsScript::update(float dt) { node().translate(node().right() * (-speed * dt)); }

void MoveWallsScript::OnClickButton() {
    // The click op carries no argument, so the tapped bomb is read from the input router's current
    // selection.
    eng::Node* bomb = eng::input(engine()).selected();
    if (!bomb) return;
    eng::Node* group = bomb->parent();
    if (auto* body = bomb->get<eng::Body2D>()) body->setGravityScale(kDropGravity);
    if (bomb->hasTag("wrong") || bomb->hasTag("correct"))
        eng::kit::recordAnswer(engine(), {.game = "fractions",
                                          .level = 1,
                                          .question = wallQuestionText(node().name()),
                                          .answer = eng::kit::shownText(*bomb),
                                          .right = bomb->hasTag("correct")});

    if (bomb->hasTag("wrong")) {
        // The first three children of the bomb's parent are taken as the bombs; without a parent
        // the loop is skipped, but the voice and the flag below still follow.
        for (size_t i = 0; group && i < 3; ++i) {
            eng::Node* b = group->child(i);
            if (!b) continue;
            stopPresses(b);
            tweens().shakePosition(*b, kShrinkSeconds, {10, 10, 0}, 10, 90, false, true);
            tweens().scale(*b, 0.0f, kShrinkSeconds);
        }
        if (auto& sound = SoundManager::sm) sound->PlaywrongVoice();
        if (auto& cs = ControllerScript::cs) cs->isAnswered = true;
    } else if (bomb->hasTag("correct")) {
        // The right bomb is on its way: no second tap on this wall.
        for (size_t i = 0; group && i < 3; ++i) stopPresses(group->child(i));
    }
}

void MoveWallsScript::onTriggerEnter(const eng::Contact& contact) {
    eng::Node* other = contact.other.get();
    if (!other) return;
    log(other->name());
    if (!other->hasTag("correct")) return;
    // Blast hides the bomb through currBomb, so this has to be set before the routine starts.
    if (auto& cs = ControllerScript::cs) cs->currBomb = other;
    if (auto& score = ScoreManager::sm) score->DisplayScore();
    startRoutine(Blast());
}

eng::Routine MoveWallsScript::Blast() {
    auto& cs = ControllerScript::cs;
    if (cs && cs->blastPrefab)
        instantiate(*cs->blastPrefab, node().position() + kBlastOffset, eng::Quat{}, &node());
    if (auto& sound = SoundManager::sm) sound->PlayBlastSound();
    // The blast hangs under the wall, so the node stays active until the wait ends and only its
    // picture goes now.
    if (auto* image = node().get<eng::ui::Image>()) image->setEnabled(false);
    if (cs && cs->currBomb) cs->currBomb->setActive(false);
    setCollider(&node(), false);
    // While the blast lasts, nothing that falls out of it can hit the eagle.
    if (cs) setCollider(cs->Eagle, false);

    co_await eng::wait(kBlastSeconds);

    node().setActive(false);
    log("check Update");
    destroy(&node());
    // The eagle outlives this wall and would otherwise meet the next one without a collider.
    if (auto& c = ControllerScript::cs) setCollider(c->Eagle, true);
}

}  // namespace fractions
