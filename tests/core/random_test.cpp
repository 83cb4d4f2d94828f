// Rigged game draws: queued values come out in order, and a value the draw cannot return is an error that
// names both the range and the value.

#include "platform/core/random.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Random, RiggedValuesComeOutInOrderThenTheSeededSequenceGoesOn) {
    Random plain(42), rigged(42);
    rigged.rig({3, 0, 4});
    EXPECT_EQ(rigged.range(0, 5), 3);
    EXPECT_EQ(rigged.range(0, 5), 0);
    EXPECT_EQ(rigged.range(0, 10), 4);
    EXPECT_EQ(rigged.rigged(), 0u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(rigged.range(0, 1000), plain.range(0, 1000));
}

TEST(Random, SeedRepeatsTheDraws) {
    Random a(7), b(99);
    std::vector<int> first, again;
    for (int i = 0; i < 10; ++i) first.push_back(a.range(0, 100));
    b.seed(7);
    for (int i = 0; i < 10; ++i) again.push_back(b.range(0, 100));
    EXPECT_EQ(first, again);
}

TEST(Random, RiggedValueOutsideTheDrawIsAnErrorNamingRangeAndValue) {
    struct Case {
        double value;
        int lo, hi;
        const char* range;
        const char* valueText;
    };
    const Case cases[] = {
        {5, 0, 5, "[0, 5)", "5"},  // the upper end is not part of the range
        {-1, 0, 3, "[0, 3)", "-1"},
        {2.5, 0, 5, "[0, 5)", "2.5"},  // not a whole number
        {12, 10, 12, "[10, 12)", "12"},
        {7.0000001, 0, 10, "[0, 10)", "rigged value 7.0000001 "},    // printed exactly, not rounded
        {4294967296, 0, 10, "[0, 10)", "rigged value 4294967296 "},  // nor with an exponent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valueText);
        Random r;
        r.rig({c.value});
        try {
            r.range(c.lo, c.hi);
            ADD_FAILURE() << "no error";
        } catch (const RigError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.range), std::string::npos) << what;
            EXPECT_NE(what.find(c.valueText), std::string::npos) << what;
        }
    }
}

TEST(Random, FloatDrawsHonourRiggingToo) {
    Random r;
    r.rig({0.25, 3, 7.0000001});
    EXPECT_FLOAT_EQ(r.range(0.0f, 1.0f), 0.25f);
    EXPECT_THROW(r.range(0.0f, 1.0f), RigError);
    try {
        r.range(0.1f, 7.0f);
        ADD_FAILURE() << "no error";
    } catch (const RigError& e) {
        EXPECT_STREQ(e.what(), "rigged value 7.0000001 is outside the draw's range [0.1, 7]");
    }
}

}  // namespace
}  // namespace eng
