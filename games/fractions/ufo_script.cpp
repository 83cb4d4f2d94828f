#include "games/fractions/ufo_script.h"

#include "games/fractions/controller_script_lvl3.h"
#include "games/fractions/score_manager_lvl3.h"
#include "games/fractions/sound_manager_lvl3.h"
#include "platform/anim/animation_player.h"
#include "platform/core/engine.h"

namespace fractions {

namespace {

enum Child : size_t { kLights = 0, kDisplay = 1, kFire = 2 };

constexpr double kLandSeconds = 4;
constexpr double kLightsAt = 4, kAliensAt = 6, kDisplayAt = 10, kQuestionAt = 12;
constexpr double kAlienGrowSeconds = 0.2, kAlienEvery = 0.3;
constexpr double kAlienShrinkSeconds = 0.2, kAlienShrinkEvery = 0.1;
constexpr double kFireAt = 2, kNextUfoAt = 3;
constexpr float kUfoLife = 3, kAliensLife = 2;  // after the fire comes on
constexpr eng::Vec3 kRise{0, 700, 0};
constexpr double kRiseSeconds = 6;

SoundManagerLvl3* sounds() { return SoundManagerLvl3::sm.get(); }

}  // namespace

void UFOScript::showChild(size_t index, bool shown) {
    if (eng::Node* c = node().child(index)) c->setActive(shown);
}

void UFOScript::start() {
    auto& cs = ControllerScriptLvl3::cs;
    if (cs) cs->currUFO = this;
    // A UFO starts with no alien on board, whatever the one before it left behind.
    if (auto& score = ScoreManagerLvl3::instance) score->correctAnswered = 0;
    if (AlienPrefab) currPrefab = instantiate(*AlienPrefab, node().parent());
    if (auto* sound = sounds(); sound && sound->speechAudioSrc)
        sound->speechAudioSrc->setClip(currSpeechAudio);
    aliens.clear();
    if (currPrefab)
        for (size_t i = 0; i < currPrefab->childCount(); ++i) aliens.emplace_back(currPrefab->child(i));
    if (cs && cs->UFOMovePos) tweens().move(node(), cs->UFOMovePos->position(), kLandSeconds);
    startRoutine(EnableLightsDisplayNumber());
    if (auto* sound = sounds()) sound->PlayLandingSound();
}

eng::Routine UFOScript::EnableLightsDisplayNumber() {
    if (auto* sound = sounds()) sound->Playhoversound();
    co_await eng::wait(kLightsAt);
    showChild(kLights, true);
    co_await eng::wait(kAliensAt - kLightsAt);
    startRoutine(EnableAliens());
    co_await eng::wait(kDisplayAt - kAliensAt);
    // Sent away before it asked (three quick right aliens): the display stays dark on the rising saucer, and
    // its question does not talk over the next UFO.
    if (takingOff_) co_return;
    showChild(kDisplay, true);
    if (auto* sound = sounds()) sound->Playdooropensound();
    co_await eng::wait(kQuestionAt - kDisplayAt);
    if (takingOff_) co_return;
    // A wrong voice may have taken the speech source since the arrival: the question is this UFO's own.
    if (auto* sound = sounds(); sound && sound->speechAudioSrc) {
        sound->speechAudioSrc->setClip(currSpeechAudio);
        sound->speechAudioSrc->play();
    }
}

eng::Routine UFOScript::EnableAliens() {
    for (size_t i = 0; i < aliens.size(); ++i) {
        if (eng::Node* alien = aliens[i]) {
            alien->setActive(true);
            tweens().scale(*alien, 1.0f, kAlienGrowSeconds);
        }
        co_await eng::wait(kAlienEvery);
    }
}

eng::Routine UFOScript::DisableAliens() {
    for (size_t i = 0; i < aliens.size(); ++i) {
        if (eng::Node* alien = aliens[i]) tweens().scale(*alien, 0.0f, kAlienShrinkSeconds);
        co_await eng::wait(kAlienShrinkEvery);
    }
}

void UFOScript::TakeOff() {
    if (takingOff_) return;
    // The UFO runs its own take-off: a pause hides the aliens, and must not end it.
    startRoutine(EnableFire());
}

eng::Routine UFOScript::EnableFire() {
    if (takingOff_) co_return;
    takingOff_ = true;
    if (auto* sound = sounds()) sound->PlaytakeOffsound();
    showChild(kLights, false);
    showChild(kDisplay, false);
    startRoutine(DisableAliens());
    co_await eng::wait(kFireAt);

    destroy(&node(), kUfoLife);
    if (currPrefab) destroy(currPrefab, kAliensLife);
    if (auto* anim = node().get<eng::AnimationPlayer>()) anim->stop();
    showChild(kFire, true);
    tweens().move(node(), node().position() + kRise, kRiseSeconds);
    // The score manager runs the count itself, so the score label always comes back, whatever becomes of
    // this UFO.
    if (auto& score = ScoreManagerLvl3::instance) score->startRoutine(score->UpdateScore());
    co_await eng::wait(kNextUfoAt - kFireAt);

    if (auto& cs = ControllerScriptLvl3::cs) cs->DisplayUFO();
}

}  // namespace fractions
