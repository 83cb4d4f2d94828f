/*
 * Rewrites the words every frame from the current score, so they are up to date whenever the panel
 * shows.
 */
#include "games/skipcounting/final_score.h"

#include "games/skipcounting/score_managerfrog_game.h"

namespace skipcounting {

std::string FinalScore::Text(int score) {
    // A score of 0 reads "0 points".
    return "Three lives are gone.\nYou scored " + std::to_string(score) +
           (score == 1 ? " point" : " points") + ". Hop again?";
}

void FinalScore::update(float) {
    if (ScoreManagerfrogGame* sm = ScoreManagerfrogGame::sm; sm && text) text->text = Text(sm->score);
}

}  // namespace skipcounting
