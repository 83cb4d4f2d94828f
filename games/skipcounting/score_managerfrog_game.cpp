#include "games/skipcounting/score_managerfrog_game.h"

#include <string>

#include "games/skipcounting/controller_scriptfrog.h"
#include "platform/ui/ui_tweens.h"

namespace skipcounting {

eng::Ref<ScoreManagerfrogGame> ScoreManagerfrogGame::sm;

void ScoreManagerfrogGame::start() { sm = this; }

void ScoreManagerfrogGame::UpdateScore() {
    score += addScore;
    if (Scoretext) Scoretext->text = std::to_string(score);
}

void ScoreManagerfrogGame::ReduceLife() {
    wrongCount += 1;
    if (wrongCount > 3) return;
    if (lifeBarImage) {
        // The bar goes to the share of the lives left, whatever an earlier fill had reached: two losses in
        // quick succession end on the same fill as two far apart.
        fill_.kill();
        const float lives = noofLives > 0 ? noofLives : 3;
        float to = 1 - float(wrongCount) / lives;
        if (to < 0) to = 0;
        fill_ = eng::ui::tweenFill(tweens(), *lifeBarImage, to, 0.5);
    }
    if (wrongCount == 3)
        if (ControllerScriptfrog* c = ControllerScriptfrog::cs) c->GameOver();
}

void ScoreManagerfrogGame::describe(eng::Describe<ScoreManagerfrogGame>& d) {
    using S = ScoreManagerfrogGame;
    d.name("ScoreManagerfrogGame")
        .field("sm", &S::sm)
        .field("wrongCount", &S::wrongCount)
        .field("score", &S::score)
        .field("addScore", &S::addScore)
        .field("noofLives", &S::noofLives)
        .field("lifeBarImage", &S::lifeBarImage)
        .field("Scoretext", &S::Scoretext)
        .op("UpdateScore", &S::UpdateScore)
        .op("ReduceLife", &S::ReduceLife);
}

}  // namespace skipcounting
