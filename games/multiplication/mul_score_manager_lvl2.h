#pragma once
// Score, lives and pace: every right landing is a point, every third point quickens the swing, three wrong
// landings end the game.

#include "platform/anim/animation_clip.h"
#include "platform/core/behaviour.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace multiplication {

class MulScoreManagerLvl2 : public eng::Script<MulScoreManagerLvl2> {
public:
    static eng::Ref<MulScoreManagerLvl2> sm;

    int wrongCount = 0;
    int score = 0;
    float noofLives = 3;  // the lives bar's step; the game still ends at the third wrong landing
    eng::Ref<eng::ui::Image> lifeBarImage;
    eng::Ref<eng::ui::Label> Scoretext;
    eng::Ref<eng::ui::Label> finalScore;  // "Score: " and the score, on the game-over panel
    eng::AnimClipRef ShooterAnim;         // the swing; its frame rate is its pace

    void start() override;
    void UpdateScore();
    void ReduceLife();

    static void describe(eng::Describe<MulScoreManagerLvl2>& d) {
        using S = MulScoreManagerLvl2;
        d.name("MulScoreManagerLvl2")
            .field("wrongCount", &S::wrongCount)
            .field("score", &S::score)
            .field("noofLives", &S::noofLives)
            .field("lifeBarImage", &S::lifeBarImage)
            .field("Scoretext", &S::Scoretext)
            .field("finalScore", &S::finalScore)
            .op("UpdateScore", &S::UpdateScore)
            .op("ReduceLife", &S::ReduceLife);
    }
};

}  // namespace multiplication
