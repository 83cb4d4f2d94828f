/*
 * Counts the UFOs sent away and animates the score label. A UFO's take-off starts the routine on
 * this script, which it reaches through the static instance.
 */
#include "games/fractions/score_manager_lvl3.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/node.h"

namespace fractions {

eng::Ref<ScoreManagerLvl3> ScoreManagerLvl3::instance;

namespace {
constexpr double kDipSeconds = 0.5;
}  // namespace

void ScoreManagerLvl3::start() { instance = this; }

eng::Routine ScoreManagerLvl3::UpdateScore() {
    eng::Ref<eng::ui::Label> label = scoreText;
    if (label) tweens().scale(label->node(), 0.0f, kDipSeconds);
    // Count and texts change at the bottom of the dip, so score keeps its old value for the first
    // half second.
    co_await eng::wait(kDipSeconds);
    if (label) tweens().scale(label->node(), 1.0f, kDipSeconds);
    ++score;
    const std::string text = std::to_string(score);
    if (scoreText) scoreText->text = text;
    if (completionScore) completionScore->text = text;
}

}  // namespace fractions
