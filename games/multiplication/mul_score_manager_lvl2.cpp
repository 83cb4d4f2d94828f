/*
 * Counts right and wrong landings, reported through UpdateScore and ReduceLife, and passes the
 * result on to the labels, the lives bar, the swing clip's frame rate and, at the third wrong
 * landing, the controller's GameOver.
 */
#include "games/multiplication/mul_score_manager_lvl2.h"

#include <string>

#include "games/multiplication/mul_controller_script_lvl2.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_tweens.h"

namespace multiplication {

eng::Ref<MulScoreManagerLvl2> MulScoreManagerLvl2::sm;

namespace {
constexpr float kStartRate = 20;
constexpr float kRateStep = 2;
constexpr float kLastRaisableRate = 48;  // one more step reaches 50, and there it stays
}  // namespace

void MulScoreManagerLvl2::start() {
    sm = this;
    if (ShooterAnim) ShooterAnim->frameRate = kStartRate;
}

void MulScoreManagerLvl2::UpdateScore() {
    ++score;
    // The pace climbs by 2 at scores 3, 6, 9 and so on: 22 at 3, 50 at 45, then no further.
    if (score % 3 == 0 && ShooterAnim && ShooterAnim->frameRate <= kLastRaisableRate)
        ShooterAnim->frameRate += kRateStep;
    if (Scoretext) Scoretext->text = std::to_string(score);
    if (finalScore) finalScore->text = "Score: " + std::to_string(score);
}

void MulScoreManagerLvl2::ReduceLife() {
    ++wrongCount;
    // Later wrong landings neither drain the bar nor call GameOver again.
    if (wrongCount > 3) return;
    if (lifeBarImage)
        eng::ui::tweenFill(tweens(), *lifeBarImage, lifeBarImage->fillAmount - 1.0f / noofLives, 0.1);
    if (wrongCount == 3)
        if (MulControllerScriptLvl2* cs = MulControllerScriptLvl2::cs2) cs->GameOver();
}

}  // namespace multiplication
