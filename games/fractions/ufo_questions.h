#pragma once
// The questions of the UFOs, one UFO template each: the fraction on the UFO's display, the clip that asks
// for it aloud, and the aliens that come out, each carrying a fraction. The author marks the right aliens
// (at least three, all equal to the UFO's fraction); the game knows nothing more than that mark.
//
// The last question is the spare template that the draw never picks.

#include <span>
#include <vector>

namespace fractions {

struct AlienFace {
    const char* fraction;
    bool correct;
};

struct UfoQuestion {
    const char* fraction;  // on the display
    const char* clip;      // the spoken question, in the level's sound folder
    std::vector<AlienFace> aliens;
};

std::span<const UfoQuestion> ufoQuestions();

}  // namespace fractions
