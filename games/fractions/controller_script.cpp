#include "games/fractions/controller_script.h"

#include <string>

#include "games/fractions/score_manager.h"
#include "games/fractions/sound_manager.h"
#include "platform/core/engine.h"
#include "platform/input/input_router.h"

namespace fractions {

eng::Ref<ControllerScript> ControllerScript::cs;

namespace {
constexpr float kStartTimeScale = 0.5f;  // the first wall comes slowly; the first right answer brings 1
constexpr float kWallPeriod = 8;         // game seconds between walls
}  // namespace

void ControllerScript::start() { cs = this; }

void ControllerScript::OnClickPlayButton() {
    // Once a scene load: the button can be pressed again while its panel shrinks away.
    if (played_) return;
    played_ = true;
    if (Eagle) Eagle->setActive(true);
    time().setScale(kStartTimeScale);
    if (cs) cs->currTimeScale = kStartTimeScale;
    // The play button sits on the start panel, which shrinks away.
    if (eng::Node* button = eng::input(engine()).selected())
        if (eng::Node* panel = button->parent()) tweens().scale(*panel, 0.0f, 0.2);
    scheduleRepeating("SpawnFractionwall", 0, kWallPeriod);
    if (auto& sound = SoundManager::sm) sound->PlayInstruction();
}

void ControllerScript::SpawnFractionwall() {
    if (allFractions.empty() || !spawnPos) return;
    eng::Node* wall = allFractions[size_t(random().range(0, int(allFractions.size())))];
    if (!wall) return;
    instantiate(*wall, spawnPos->position(), eng::Quat{}, spawnPos->parent());
}

void ControllerScript::CancelInvokingWalls() { cancelSchedules(); }

void ControllerScript::OnClickPauseButton() { time().setScale(0); }

void ControllerScript::OnClickUnPauseButton() { time().setScale(currTimeScale); }

void ControllerScript::OnclickRestartHomeButton(int buildNo) {
    time().setScale(1);
    scenes().load(buildNo);
}

void ControllerScript::QuitApplication() {
    log("Quit Application");
    device().quit();
}

void ControllerScript::EnableCompletionPanel() {
    if (cmpltionPanel) {
        cmpltionPanel->setActive(true);
        tweens().scale(*cmpltionPanel, 1.0f, 1);
    }
    // A wrong answer has had its own voice; the game-over voice is for a wall nobody answered.
    if (!isAnswered)
        if (auto& sound = SoundManager::sm) sound->PlaygameoverVoice();
    int score = ScoreManager::sm ? ScoreManager::sm->correctcounter : 0;
    if (ScoreDisplaytxt) ScoreDisplaytxt->text = "Your Score is : " + std::to_string(score);
}

}  // namespace fractions
