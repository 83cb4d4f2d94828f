#include "games/fractions/wall_questions.h"

namespace fractions {

namespace {

constexpr bool R = true;   // the right bomb
constexpr bool W = false;  // a wrong bomb

// Wrong bombs are the slips children make: the same numerator, the same denominator, or one more or less.
// The right bomb moves between the three places so that no place is a safe guess.
constexpr WallQuestion kQuestions[] = {
    {"1/2 = ?/4", 0, 0, {{{"1/4", W}, {"2/4", R}, {"3/4", W}}}},
    {"1/3 = ?/6", 0, 0, {{{"2/6", R}, {"3/6", W}, {"1/6", W}}}},
    {"2/3 = ?/6", 0, 0, {{{"3/6", W}, {"2/6", W}, {"4/6", R}}}},
    {"3/4 = ?/8", 0, 0, {{{"3/8", W}, {"6/8", R}, {"4/8", W}}}},
    {"1/5 = ?/10", 0, 0, {{{"2/10", R}, {"1/10", W}, {"5/10", W}}}},
    {"2/5 = ?/10", 0, 0, {{{"2/10", W}, {"5/10", W}, {"4/10", R}}}},
    {"1/4 = ?/12", 0, 0, {{{"4/12", W}, {"3/12", R}, {"1/12", W}}}},
    {"4/8 = 1/?", 0, 0, {{{"1/2", R}, {"1/4", W}, {"1/8", W}}}},
    {"6/9 = 2/?", 0, 0, {{{"2/6", W}, {"2/9", W}, {"2/3", R}}}},
    {"3/6 = ?", 0, 0, {{{"1/3", W}, {"2/4", R}, {"3/4", W}}}},
    {"2/8 = ?", 0, 0, {{{"1/4", R}, {"2/4", W}, {"1/8", W}}}},
    {"", 2, 4, {{{"2/3", W}, {"1/2", R}, {"1/4", W}}}},
    {"", 1, 3, {{{"1/2", W}, {"3/6", W}, {"2/6", R}}}},
    {"", 4, 6, {{{"2/3", R}, {"4/10", W}, {"3/4", W}}}},
    {"", 6, 8, {{{"2/4", W}, {"3/4", R}, {"6/10", W}}}},
    {"", 2, 10, {{{"1/2", W}, {"2/5", W}, {"1/5", R}}}},
};

}  // namespace

std::span<const WallQuestion> wallQuestions() { return kQuestions; }

std::string wallQuestionText(std::string_view wallName) {
    constexpr std::string_view prefix = "FractionWall";
    if (!wallName.starts_with(prefix) || wallName.size() < prefix.size() + 2) return {};
    const char tens = wallName[prefix.size()], ones = wallName[prefix.size() + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return {};
    const size_t number = size_t((tens - '0') * 10 + (ones - '0'));
    if (number < 1 || number > std::size(kQuestions)) return {};
    const WallQuestion& q = kQuestions[number - 1];
    if (q.parts == 0) return q.question;
    return std::to_string(q.shadedParts) + " of " + std::to_string(q.parts) + " shaded = ?";
}

}  // namespace fractions
