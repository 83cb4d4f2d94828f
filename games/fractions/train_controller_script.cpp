#include "games/fractions/train_controller_script.h"

#include "games/fractions/bg_movement_script.h"
#include "games/fractions/sound_manager_lvl2.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/input_router.h"

namespace fractions {

eng::Ref<TrainControllerScript> TrainControllerScript::instance;

namespace {

constexpr double kPanelSeconds = 0.5;     // the start panel shrinks away
constexpr double kGameOverSeconds = 1.0;  // the game-over panel grows in
constexpr float kFallenHeight = 0;        // the front's world y at which the train has fallen
constexpr float kSlowSpeed = 3;

BgMovementScript* scroller(const std::vector<eng::Ref<eng::Node>>& backgrounds, size_t i) {
    if (i >= backgrounds.size() || !backgrounds[i]) return nullptr;
    return backgrounds[i]->get<BgMovementScript>();
}

}  // namespace

void TrainControllerScript::start() {
    time().setScale(0);  // the level waits for play
    instance = this;
    Spawnfractionwalls(0, 3);
}

void TrainControllerScript::Spawnfractionwalls(int min, int max) {
    if (fractionwalls.empty()) return;
    for (int i = min; i < max; ++i) {
        if (i < 0 || size_t(i) >= positions.size() || !positions[size_t(i)]) continue;
        eng::Node* at = positions[size_t(i)];
        eng::Node* wall = fractionwalls[size_t(random().range(0, int(fractionwalls.size())))];
        if (wall) instantiate(*wall, at->position(), eng::Quat{}, at);
    }
}

void TrainControllerScript::OnClickPlayButton() {
    // Once a scene load: the button can be pressed again while its panel shrinks away.
    if (played_) return;
    played_ = true;
    time().setScale(1);
    currentTimescale = 1;
    if (eng::Node* button = eng::input(engine()).selected())
        if (eng::Node* panel = button->parent()) tweens().scale(*panel, 0.0f, kPanelSeconds);
    if (auto& sound = SoundManagerLvl2::sm) sound->PlayZoomOutSound();
}

// The train's own sound holds while the game is paused. A paused source does not count as playing, but
// the game-over check cannot come while the time stands still.
eng::AudioSource* TrainControllerScript::trainSound() const {
    return trainFront ? trainFront->get<eng::AudioSource>() : nullptr;
}

void TrainControllerScript::OnClickPauseButton() {
    time().setScale(0);
    if (auto* sound = trainSound()) sound->pause();
}

void TrainControllerScript::OnClickUnPauseButton() {
    time().setScale(currentTimescale);
    if (auto* sound = trainSound()) sound->unPause();
}

void TrainControllerScript::OnclickQuitButton() { device().quit(); }

void TrainControllerScript::OnclickHomebutton() { scenes().load(0); }

void TrainControllerScript::OnclickRestartbutton() { scenes().load(scenes().currentPosition()); }

void TrainControllerScript::MoveBackgrounds() {
    for (size_t i = 0; i < 2; ++i)
        if (auto* s = scroller(backgrounds, i)) s->speed = kSlowSpeed;
}

void TrainControllerScript::update(float) {
    // The front may fall through the whole band of heights within one step, and it stays below it
    // afterwards: the game ends once, on the first frame it is down.
    if (over_ || !trainFront || trainFront->position().y > kFallenHeight) return;
    over_ = true;
    gameOver();
}

void TrainControllerScript::gameOver() {
    log("called");
    if (gameoverPanel) tweens().scale(*gameoverPanel, 1.0f, kGameOverSeconds);
    // Nothing under the panel can be pressed while it grows in.
    if (preventClickImage) preventClickImage->setActive(true);
    for (size_t i = 0; i < 2; ++i)
        if (auto* s = scroller(backgrounds, i)) s->setEnabled(false);
    auto* engineSound = trainSound();
    if (engineSound && engineSound->isPlaying()) {
        if (auto& sound = SoundManagerLvl2::sm) {
            if (isAnswered)
                sound->PlayWrongVoice();
            else
                sound->PlaynotAnsweredVoice();
        }
        engineSound->stop();
    }
}

}  // namespace fractions
