#include "games/fractions/ufo_questions.h"

namespace fractions {

namespace {

constexpr bool R = true;   // a right alien
constexpr bool W = false;  // a wrong one

// Wrong aliens are the slips children make: the same numerator or denominator as a right one, the fraction
// turned upside down, or a neighbouring fraction. Right ones sit in different places on every UFO.
const UfoQuestion kQuestions[] = {
    {"1/2", "find_1_2", {{"2/4", R}, {"1/3", W}, {"3/6", R}, {"2/3", W}, {"1/4", W}, {"4/8", R}}},
    {"1/3", "find_1_3", {{"1/2", W}, {"2/6", R}, {"3/9", R}, {"3/6", W}, {"4/12", R}, {"2/3", W}}},
    {"2/3", "find_2_3", {{"4/6", R}, {"2/6", W}, {"3/4", W}, {"6/9", R}, {"3/2", W}, {"8/12", R}}},
    {"1/4", "find_1_4", {{"1/8", W}, {"2/8", R}, {"2/4", W}, {"3/12", R}, {"4/16", R}, {"4/1", W}}},
    {"3/4", "find_3_4", {{"3/8", W}, {"6/8", R}, {"9/12", R}, {"4/6", W}, {"2/4", W}, {"12/16", R}}},
    {"1/5", "find_1_5", {{"2/10", R}, {"1/10", W}, {"5/10", W}, {"3/15", R}, {"2/5", W}, {"4/20", R}}},
    {"2/5", "find_2_5", {{"2/10", W}, {"4/10", R}, {"5/2", W}, {"6/15", R}, {"8/20", R}, {"3/5", W}}},
    {"3/5", "find_3_5", {{"6/10", R}, {"3/10", W}, {"9/15", R}, {"5/3", W}, {"12/20", R}, {"6/15", W}}},
    // Four right aliens: any three of them send the UFO away.
    {"4/5", "find_4_5", {{"8/10", R}, {"4/10", W}, {"12/15", R}, {"16/20", R}, {"5/4", W}, {"20/25", R}}},
    // The spare: the draw never picks the last template.
    {"5/6", "find_5_6", {{"10/12", R}, {"5/12", W}, {"15/18", R}, {"6/5", W}, {"4/6", W}, {"20/24", R}}},
};

}  // namespace

std::span<const UfoQuestion> ufoQuestions() { return kQuestions; }

}  // namespace fractions
