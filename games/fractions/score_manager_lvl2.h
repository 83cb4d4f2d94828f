#pragma once
// Level 2's score: right answers, shown alone on the board and on the game-over panel, and the speed-up
// that every sixth of them brings.

#include "platform/core/behaviour.h"
#include "platform/ui/label.h"

namespace fractions {

class ScoreManagerLvl2 : public eng::Script<ScoreManagerLvl2> {
public:
    static eng::Ref<ScoreManagerLvl2> sm;

    int correctcounter = 0;
    eng::Ref<eng::ui::Label> ScoreText;
    eng::Ref<eng::ui::Label> scoreonCompletion;

    void start() override;
    // One more right answer.
    void DisplayScore();

    static void describe(eng::Describe<ScoreManagerLvl2>& d) {
        d.name("ScoreManagerLvl2")
            .field("sm", &ScoreManagerLvl2::sm)
            .field("correctcounter", &ScoreManagerLvl2::correctcounter)
            .field("ScoreText", &ScoreManagerLvl2::ScoreText)
            .field("scoreonCompletion", &ScoreManagerLvl2::scoreonCompletion)
            .op("DisplayScore", &ScoreManagerLvl2::DisplayScore);
    }
};

}  // namespace fractions
