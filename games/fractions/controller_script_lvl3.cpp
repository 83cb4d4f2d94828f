#include "games/fractions/controller_script_lvl3.h"

#include "games/fractions/sound_manager_lvl3.h"
#include "games/fractions/ufo_script.h"
#include "platform/core/engine.h"

namespace fractions {

eng::Ref<ControllerScriptLvl3> ControllerScriptLvl3::cs;

namespace {
constexpr double kButtonSeconds = 1;
constexpr double kButtonShakeSeconds = 2;
constexpr double kLifeSeconds = 1;
constexpr eng::Vec3 kShake{5, 5, 0};
constexpr int kShakeVibrato = 5;
constexpr float kShakeRandomness = 30;
}  // namespace

void ControllerScriptLvl3::start() { cs = this; }

void ControllerScriptLvl3::setButtonNow(eng::Node* button, float scale) {
    if (!button) return;
    // A shake still running would leave the button off its place, a grow still running would undo the set.
    tweens().killOn(*button, true);
    tweens().scale(*button, scale, 0);
}

void ControllerScriptLvl3::showButton(eng::Node* button, bool shown) {
    if (!button) return;
    tweens().killOn(*button, true);
    tweens().shakePosition(*button, kButtonShakeSeconds, kShake, kShakeVibrato, kShakeRandomness, false,
                           true);
    tweens().scale(*button, shown ? 1.0f : 0.0f, kButtonSeconds);
}

void ControllerScriptLvl3::showAliens(bool shown) {
    if (!currUFO || !currUFO->currPrefab) return;
    currUFO->currPrefab->setActive(shown);
}

void ControllerScriptLvl3::holdSounds(bool held) {
    // Sources run on real time: a question or an engine sound half played waits for the resume.
    auto& sound = SoundManagerLvl3::sm;
    if (!sound) return;
    for (eng::AudioSource* source : {sound->asc.get(), sound->speechAudioSrc.get()}) {
        if (!source) continue;
        if (held)
            source->pause();
        else
            source->unPause();
    }
}

void ControllerScriptLvl3::OnClickPlaybutton() {
    // Once a scene load: a second tap while the button shrinks would bring a second UFO.
    if (played_) return;
    played_ = true;
    time().setScale(1);
    showButton(playButton, false);
    showButton(HomeButton, false);
    showButton(pauseButton, true);
    DisplayUFO();
}

void ControllerScriptLvl3::OnClickPausebutton() {
    time().setScale(0);
    setButtonNow(pauseButton, 0);
    setButtonNow(unPausebutton, 1);
    setButtonNow(HomeButton, 1);
    showAliens(false);  // no alien can be tapped while the game stands still
    holdSounds(true);
}

void ControllerScriptLvl3::OnClickUnPausebutton() {
    time().setScale(1);
    showButton(unPausebutton, false);
    showButton(HomeButton, false);
    showButton(pauseButton, true);
    showAliens(true);
    holdSounds(false);
}

void ControllerScriptLvl3::OnclickHomebutton() { scenes().load(0); }

void ControllerScriptLvl3::OnclickRestartbutton() { scenes().load(scenes().currentPosition()); }

void ControllerScriptLvl3::DisplayUFO() {
    if (UFOPrefabs.empty()) return;
    // The last template is a spare that never comes, unless it is the only one.
    const int count = int(UFOPrefabs.size());
    const int pick = random().range(0, count > 1 ? count - 1 : 1);
    eng::Node* ufo = UFOPrefabs[size_t(pick)];
    if (ufo) instantiate(*ufo, bgImage);
}

void ControllerScriptLvl3::ReduceLives(int no) {
    if (no < 1 || size_t(no) > alienLives.size() || !alienLives[size_t(no - 1)]) return;
    eng::Node& life = *alienLives[size_t(no - 1)];
    tweens().shakePosition(life, kLifeSeconds, kShake, kShakeVibrato, kShakeRandomness, false, true);
    tweens().scale(life, 0.0f, kLifeSeconds);
}

}  // namespace fractions
