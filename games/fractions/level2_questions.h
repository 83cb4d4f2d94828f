#pragma once
// The questions of the train level, one question template each. A question is written on its board as
// "a/b = ?" (the options are fractions), "a/b = ?/d" (numerators) or "a/b = c/?" (denominators). Each has
// four options; the author marks the one right option, and the game knows nothing more than that mark.

#include <array>
#include <span>

namespace fractions {

struct OptionFace {
    const char* text;
    bool correct;
};

struct TrainQuestion {
    const char* question;
    std::array<OptionFace, 4> options;
};

std::span<const TrainQuestion> trainQuestions();

}  // namespace fractions
