#pragma once
// Level 1's score: walls blown up, and the speed-ups that come with them.

#include "platform/core/behaviour.h"
#include "platform/ui/label.h"

namespace fractions {

class ScoreManager : public eng::Script<ScoreManager> {
public:
    static eng::Ref<ScoreManager> sm;

    int correctcounter = 0;
    eng::Ref<eng::ui::Label> ScoreText;

    void start() override;
    // One more wall blown up.
    void DisplayScore();

    static void describe(eng::Describe<ScoreManager>& d) {
        d.name("ScoreManager")
            .field("correctcounter", &ScoreManager::correctcounter)
            .field("ScoreText", &ScoreManager::ScoreText)
            .op("DisplayScore", &ScoreManager::DisplayScore);
    }
};

}  // namespace fractions
