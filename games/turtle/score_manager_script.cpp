/*
 * Turns answers into points, lost stars and calls on the controller. UpdateScore shrinks the
 * number and schedules IncreaseScore by its described name; half a second later, with the old
 * number out of sight, that adds the point and grows the new one.
 */
#include "games/turtle/score_manager_script.h"

#include <string>

#include "games/turtle/turt_controller_script.h"
#include "platform/core/engine.h"

namespace turtle {

eng::Ref<ScoreManagerScript> ScoreManagerScript::sm;

namespace {
constexpr int kLastSpeedUp = 23;  // points up to here that are a multiple of 5 speed the creatures up
}  // namespace

void ScoreManagerScript::start() { sm = this; }

void ScoreManagerScript::UpdateScore() {
    if (ScoreText) tweens().scale(ScoreText->node(), 0.0f, 0.5);
    schedule("IncreaseScore", 0.5f);
}

void ScoreManagerScript::IncreaseScore() {
    ++score;
    if (score <= kLastSpeedUp && score % 5 == 0)
        if (TurtControllerScript* cs = TurtControllerScript::cs) cs->IncreaseTurtleSpeed();
    if (ScoreText) {
        tweens().scale(ScoreText->node(), 1.0f, 0.5);
        ScoreText->text = std::to_string(score);
    }
    if (finalScore) finalScore->text = "Score: " + std::to_string(score);
}

void ScoreManagerScript::WrongAnswerSelected() {
    ++wrongCount;
    // Runs over the stars already lost as well: a second mistake shrinks stars 0 and 1.
    for (int i = 0; i < wrongCount && i <= 2; ++i)
        if (size_t(i) < stars.size() && stars[size_t(i)]) tweens().scale(*stars[size_t(i)], 0.0f, 1.0);
    // An exact match, so a fourth mistake doesn't end the game again.
    if (wrongCount == 3) {
        log("game over");
        if (TurtControllerScript* cs = TurtControllerScript::cs) cs->GameOver();
    }
}

}  // namespace turtle
