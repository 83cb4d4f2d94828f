#pragma once
// Score and stars: a point half a second after each right answer, a star lost for each wrong or missed
// one, speed-ups at 5, 10, 15 and 20 points, and the end of the game at the third lost star.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"

namespace turtle {

class ScoreManagerScript : public eng::Script<ScoreManagerScript> {
public:
    static eng::Ref<ScoreManagerScript> sm;

    int score = 0;
    int wrongCount = 0;
    std::vector<eng::Ref<eng::Node>> stars;  // three, at full scale at the start
    eng::Ref<eng::ui::Label> ScoreText;
    eng::Ref<eng::ui::Label> finalScore;  // "Score: " and the score, on the game-over panel

    void start() override;
    void UpdateScore();
    void IncreaseScore();
    void WrongAnswerSelected();

    static void describe(eng::Describe<ScoreManagerScript>& d) {
        using S = ScoreManagerScript;
        d.name("ScoreManagerScript")
            .field("score", &S::score)
            .field("wrongCount", &S::wrongCount)
            .field("stars", &S::stars)
            .field("ScoreText", &S::ScoreText)
            .field("finalScore", &S::finalScore)
            .op("UpdateScore", &S::UpdateScore)
            .op("IncreaseScore", &S::IncreaseScore)
            .op("WrongAnswerSelected", &S::WrongAnswerSelected);
    }
};

}  // namespace turtle
