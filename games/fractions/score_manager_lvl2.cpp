#include "games/fractions/score_manager_lvl2.h"

#include <string>

#include "games/fractions/train_controller_script.h"
#include "platform/core/engine.h"

namespace fractions {

eng::Ref<ScoreManagerLvl2> ScoreManagerLvl2::sm;

namespace {
constexpr int kSpeedUpEvery = 6;  // right answers between speed-ups
constexpr float kSpeedUp = 0.5f;
}  // namespace

void ScoreManagerLvl2::start() { sm = this; }

void ScoreManagerLvl2::DisplayScore() {
    ++correctcounter;
    const std::string text = std::to_string(correctcounter);
    if (ScoreText) ScoreText->text = text;
    if (scoreonCompletion) scoreonCompletion->text = text;
    if (correctcounter % kSpeedUpEvery != 0) return;
    // While the game stands still (paused, or not yet played) the time scale is 0 and the speed-up goes to
    // the value that resume brings back; setting it now would start the game again.
    auto& tc = TrainControllerScript::instance;
    const bool still = time().scale() == 0;
    const float base = still && tc ? tc->currentTimescale : time().scale();
    const float faster = base + kSpeedUp;
    if (tc) tc->currentTimescale = faster;
    if (!still) time().setScale(faster);
}

}  // namespace fractions
