#pragma once
// Score and lives of the frog play scene; nothing of them is stored.

#include "platform/core/behaviour.h"
#include "platform/core/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace skipcounting {

class ScoreManagerfrogGame : public eng::Script<ScoreManagerfrogGame> {
public:
    static eng::Ref<ScoreManagerfrogGame> sm;

    int wrongCount = 0;
    int score = 0;
    int addScore = 0;
    float noofLives = 3;
    eng::Ref<eng::ui::Image> lifeBarImage;
    eng::Ref<eng::ui::Label> Scoretext;

    void start() override;

    void UpdateScore();
    void ReduceLife();

    static void describe(eng::Describe<ScoreManagerfrogGame>& d);

private:
    eng::Tween fill_;  // the life bar's latest fill tween
};

}  // namespace skipcounting
