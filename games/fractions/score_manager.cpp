#include "games/fractions/score_manager.h"

#include <string>

#include "games/fractions/controller_script.h"
#include "platform/core/engine.h"

namespace fractions {

eng::Ref<ScoreManager> ScoreManager::sm;

namespace {
constexpr int kSpeedUpEvery = 10;  // right answers between speed-ups
constexpr float kSpeedUp = 0.2f;
}  // namespace

void ScoreManager::start() { sm = this; }

void ScoreManager::DisplayScore() {
    auto& cs = ControllerScript::cs;
    if (correctcounter++ == 0) {
        // The game starts at half speed; the first right answer brings it to normal.
        time().setScale(1);
        if (cs) cs->currTimeScale = 1;
    }
    if (ScoreText) ScoreText->text = "SCORE : " + std::to_string(correctcounter);
    if (correctcounter % kSpeedUpEvery == 0) {
        float faster = time().scale() + kSpeedUp;
        time().setScale(faster);
        if (cs) cs->currTimeScale = faster;
    }
}

}  // namespace fractions
