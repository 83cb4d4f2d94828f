#pragma once
// Level 3's score: right aliens on the current UFO, wrong taps in the scene, and UFOs sent away.

#include "platform/core/behaviour.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"

namespace fractions {

class ScoreManagerLvl3 : public eng::Script<ScoreManagerLvl3> {
public:
    static eng::Ref<ScoreManagerLvl3> instance;

    int correctAnswered = 0;  // right aliens boarded on the current UFO
    int wrongCount = 0;       // wrong taps in this scene; never reset
    int score = 0;            // UFOs sent away
    eng::Ref<eng::ui::Label> scoreText;
    eng::Ref<eng::ui::Label> completionScore;  // on the game-over panel

    void start() override;
    // The score label dips and comes back one higher.
    eng::Routine UpdateScore();

    static void describe(eng::Describe<ScoreManagerLvl3>& d) {
        d.name("ScoreManagerLvl3")
            .field("instance", &ScoreManagerLvl3::instance)
            .field("correctAnswered", &ScoreManagerLvl3::correctAnswered)
            .field("wrongCount", &ScoreManagerLvl3::wrongCount)
            .field("score", &ScoreManagerLvl3::score)
            .field("scoreText", &ScoreManagerLvl3::scoreText)
            .field("completionScore", &ScoreManagerLvl3::completionScore)
            .op("UpdateScore", &ScoreManagerLvl3::UpdateScore);
    }
};

}  // namespace fractions
