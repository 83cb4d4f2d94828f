#pragma once
// The questions of the fraction walls, one wall template each. A question is either written on the wall
// ("1/2 = ?/4", "6/9 = 2/?", "3/4 = ?") or drawn on it as a bar of equal parts, some shaded. Each wall
// carries three bombs; the author marks the one right bomb, and the game knows nothing more than that mark.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace fractions {

struct BombFace {
    const char* fraction;
    bool correct;
};

struct WallQuestion {
    const char* question;  // the written question; empty for a picture
    int shadedParts;       // a picture: shaded parts of a bar of `parts`
    int parts;             // 0 when the question is written
    std::array<BombFace, 3> bombs;
};

std::span<const WallQuestion> wallQuestions();
// The question of the wall named "FractionWallNN" (or a copy of it) in words: as written, or for a picture
// "2 of 5 shaded = ?"; "" for another name.
std::string wallQuestionText(std::string_view wallName);

}  // namespace fractions
