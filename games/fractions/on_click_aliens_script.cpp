/*
 * Turns a press on an alien into an answer and its consequence. The press records the answer and
 * starts a jump to the boarding spot; only when that jump lands does the alien either rise and
 * shrink away or jump back. The tallies live in the level's score manager, shared by the aliens:
 * three right ones send the current UFO off, and the third wrong one ends the game.
 */
#include "games/fractions/on_click_aliens_script.h"

#include "games/fractions/controller_script_lvl3.h"
#include "games/fractions/score_manager_lvl3.h"
#include "games/fractions/sound_manager_lvl3.h"
#include "games/fractions/ufo_script.h"
#include "platform/core/engine.h"
#include "platform/kit/record.h"

namespace fractions {

namespace {
constexpr float kJumpHeight = 10;
constexpr double kJumpSeconds = 1;
constexpr float kFloatUp = 100;
constexpr double kFloatSeconds = 1;
constexpr int kRightToTakeOff = 3;
constexpr int kLives = 3;
constexpr double kPanelSeconds = 0.2;
}  // namespace

void OnClickAliensScript::start() {
    eng::Vec3 at = node().localPosition();
    // Only x and y are kept; the jump back lands at local z 0.
    initPos = {at.x, at.y};
}

void OnClickAliensScript::onPointerDown(const eng::PointerEvent&) {
    auto& cs = ControllerScriptLvl3::cs;
    if (!cs || !cs->targetPos) return;
    const bool correct = node().hasTag("correct");
    eng::kit::recordAnswer(engine(), {.game = "fractions",
                                      .level = 3,
                                      .question = cs->currUFO ? eng::kit::shownText(cs->currUFO->node()) : "",
                                      .answer = eng::kit::shownText(node()),
                                      .right = correct});
    // The jumper goes in front of its group, so no neighbour's antennae cover its fraction on the way.
    if (eng::Node* group = node().parent()) node().setSiblingIndex(group->childCount() - 1);
    // The alien may be destroyed in mid-jump, for instance when another one's landing ends the
    // game, so the callback holds a Ref and checks it first.
    eng::Ref<OnClickAliensScript> self(this);
    tweens()
        .jump(node(), cs->targetPos->position(), kJumpHeight, 1, kJumpSeconds)
        .onComplete([self, correct] {
            if (!self) return;
            if (correct)
                self->MoveUpwardsifCorrect();
            else
                self->MoveBackonWrong();
        });
}

void OnClickAliensScript::MoveUpwardsifCorrect() {
    tweens().moveLocalY(node(), node().localPosition().y + kFloatUp, kFloatSeconds);
    tweens().scale(node(), 0.0f, kFloatSeconds);

    UFOScript* ufo = ControllerScriptLvl3::cs ? ControllerScriptLvl3::cs->currUFO.get() : nullptr;
    ScoreManagerLvl3* score = ScoreManagerLvl3::instance.get();
    // Only the first three right aliens of a UFO count; more (a double tap, a fourth right alien) still
    // float up, but light no head and start no second take-off.
    if (ufo && score && !ufo->takingOff()) {
        // The count before this alien picks the head: 0, 1 and 2 light heads 0, 1 and 2. The third
        // right alien then raises the count to 3, which starts the take-off and zeroes the count
        // for the next UFO.
        const int k = score->correctAnswered;
        if (k >= 0 && size_t(k) < ufo->alienHeads.size() && ufo->alienHeads[size_t(k)])
            ufo->alienHeads[size_t(k)]->setActive(true);
        if (++score->correctAnswered >= kRightToTakeOff) {
            ufo->TakeOff();
            score->correctAnswered = 0;
        }
    }
    if (auto& sound = SoundManagerLvl3::sm) sound->Playwhooshsound();
}

void OnClickAliensScript::MoveBackonWrong() {
    tweens().jumpLocal(node(), {initPos.x, initPos.y, 0}, kJumpHeight, 1, kJumpSeconds);
    auto& cs = ControllerScriptLvl3::cs;
    ScoreManagerLvl3* score = ScoreManagerLvl3::instance.get();
    if (!score) return;
    ++score->wrongCount;
    if (cs && score->wrongCount <= kLives) cs->ReduceLives(score->wrongCount);
    // Equality lets the game end only once: wrong answer 3 takes the last life and opens the
    // panel, while a count of 4, from an alien already in the air, meets neither test.
    if (cs && score->wrongCount == kLives) {
        // Game over: the UFO and its aliens go, the panel grows in.
        if (UFOScript* ufo = cs->currUFO) {
            // The alien group hangs beside the UFO under bgImage, so it has to be destroyed
            // separately.
            if (ufo->currPrefab) destroy(ufo->currPrefab);
            destroy(&ufo->node());
        }
        if (cs->gameOverPanel) tweens().scale(*cs->gameOverPanel, 1.0f, kPanelSeconds);
        cs->dropPauseButton();
    }
    if (auto& sound = SoundManagerLvl3::sm) sound->PlayWrongOptionVoice();
}

}  // namespace fractions
