#pragma once
// The game-over panel's words: the lives are gone, and the score the child made.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/ui/label.h"

namespace skipcounting {

class FinalScore : public eng::Script<FinalScore> {
public:
    eng::Ref<eng::ui::Label> text;

    void update(float dt) override;

    // "Three lives are gone.\nYou scored 25 points. Hop again?"
    static std::string Text(int score);

    static void describe(eng::Describe<FinalScore>& d) {
        d.name("FinalScore").field("text", &FinalScore::text);
    }
};

}  // namespace skipcounting
