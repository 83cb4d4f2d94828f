#include "games/fractions/level2_questions.h"

namespace fractions {

namespace {

constexpr bool R = true;   // the right option
constexpr bool W = false;  // a wrong option

// Wrong options are the slips children make: the same numerator or denominator, the parts added instead of
// multiplied, the fraction turned upside down. The right one moves between the four places.
constexpr TrainQuestion kQuestions[] = {
    {"1/2 = ?", {{{"2/4", R}, {"1/4", W}, {"2/3", W}, {"3/4", W}}}},
    {"1/3 = ?", {{{"1/6", W}, {"2/6", R}, {"3/6", W}, {"2/3", W}}}},
    {"3/4 = ?/8", {{{"3", W}, {"4", W}, {"6", R}, {"7", W}}}},
    {"2/5 = ?/10", {{{"2", W}, {"5", W}, {"7", W}, {"4", R}}}},
    {"2/3 = 4/?", {{{"6", R}, {"5", W}, {"3", W}, {"9", W}}}},
    {"1/4 = 3/?", {{{"7", W}, {"12", R}, {"4", W}, {"8", W}}}},
    {"4/8 = ?", {{{"1/4", W}, {"4/4", W}, {"1/2", R}, {"2/8", W}}}},
    {"6/9 = ?", {{{"1/3", W}, {"3/6", W}, {"6/3", W}, {"2/3", R}}}},
    {"5/10 = ?", {{{"1/2", R}, {"1/5", W}, {"5/5", W}, {"2/10", W}}}},
    {"3/5 = ?/10", {{{"3", W}, {"6", R}, {"8", W}, {"5", W}}}},
    {"2/6 = 1/?", {{{"2", W}, {"4", W}, {"3", R}, {"6", W}}}},
    {"1/2 = ?/8", {{{"2", W}, {"6", W}, {"1", W}, {"4", R}}}},
    {"3/9 = ?", {{{"1/3", R}, {"3/3", W}, {"1/9", W}, {"2/3", W}}}},
    {"2/4 = ?", {{{"2/8", W}, {"4/8", R}, {"3/4", W}, {"4/6", W}}}},
    {"4/6 = 2/?", {{{"4", W}, {"6", W}, {"3", R}, {"2", W}}}},
    {"3/4 = 9/?", {{{"10", W}, {"8", W}, {"16", W}, {"12", R}}}},
};

}  // namespace

std::span<const TrainQuestion> trainQuestions() { return kQuestions; }

}  // namespace fractions
