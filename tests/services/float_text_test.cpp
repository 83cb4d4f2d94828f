/*
 * Holds the portable number conversions to the standard library's results. Writing is compared
 * with std::to_chars for double and float, in shortest and fixed form, on a table of known values
 * and then on seeded random ones. Reading is checked against a table of accepted and refused
 * texts, run through both the default and the portable reader.
 */
#include "platform/services/float_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

std::string standard(double v, bool fixed) {
    // Fixed form writes its zeros out: 5e-324 takes 326 characters, "0." and 324 decimals, so 400
    // holds any finite double.
    char buffer[400];
    auto r = fixed ? std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed)
                   : std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

// A float needs its own overload: 0.1f gives "0.1" here, but widened to double it would give
// 0.10000000149011612.
std::string standard(float v, bool fixed) {
    char buffer[400];
    auto r = fixed ? std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed)
                   : std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

// The portable form must write exactly what the standard library writes: messages and scenario checks
// compare these texts, and the browser build uses the portable form.
template <class T>
void expectSameAsStandard(T v) {
    // A failed ASSERT returns from this helper only, so the calling test still goes on to its next
    // value.
    for (bool fixed : {false, true})
        ASSERT_EQ(eng::portable::shortestText(v, fixed), standard(v, fixed)) << (fixed ? "fixed " : "") << v;
}

TEST(FloatText, WritesKnownNumbersAsTheStandardLibraryDoes) {
    const struct {
        double value;
        const char* shortest;
        const char* fixed;
    } cases[] = {
        {0.1, "0.1", "0.1"},
        {1.0 / 3, "0.3333333333333333", "0.3333333333333333"},
        {100, "100", "100"},
        {1e5, "1e+05", "100000"},
        {123456, "123456", "123456"},
        {0.0001, "1e-04", "0.0001"},
        {0.001, "0.001", "0.001"},
        {0.00001, "1e-05", "0.00001"},
        {1.5e-7, "1.5e-07", "0.00000015"},
        {1e20, "1e+20", "100000000000000000000"},
        {-2.5, "-2.5", "-2.5"},
        {-0.0, "-0", "-0"},
        {5e-324, "5e-324", nullptr},
        {1.7976931348623157e308, "1.7976931348623157e+308", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::portable::shortestText(c.value, false), c.shortest) << c.value;
        // Null marks a value whose fixed text is too long to list; expectSameAsStandard still
        // compares it.
        if (c.fixed) {
            EXPECT_EQ(eng::portable::shortestText(c.value, true), c.fixed) << c.value;
        }
        expectSameAsStandard(c.value);
    }
    for (float f : {0.1f, 1.0f / 3, 16777216.0f, 1e-10f, 3.4028235e38f, 1e-45f, 0.3f, 2.5e-5f})
        expectSameAsStandard(f);
}

TEST(FloatText, WritesRandomNumbersAsTheStandardLibraryDoes) {
    std::mt19937_64 random(29);
    for (int i = 0; i < 20000; ++i) {
        // Any bit pattern, and numbers of the sizes games use (scores, seconds, positions).
        const double any = std::bit_cast<double>(random());
        // Random bits can form infinities and NaNs, which are left out.
        if (std::isfinite(any)) expectSameAsStandard(any);
        const float anyFloat = std::bit_cast<float>(uint32_t(random()));
        if (std::isfinite(anyFloat)) expectSameAsStandard(anyFloat);
        // The cast to signed comes before the subtraction, which would otherwise wrap: the
        // numerator runs from -1000000 to 999999, the divisor from 1 to 1000.
        const double everyday = double(int64_t(random() % 2000000) - 1000000) / double(1 + random() % 1000);
        expectSameAsStandard(everyday);
        expectSameAsStandard(float(everyday));
    }
}

TEST(FloatText, ReadsOnlyPlainNumbersAndRoundsCorrectly) {
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"0.1", true, 0.1},   {"-2.5", true, -2.5},
        {"5.", true, 5},      {".5", true, 0.5},
        {"1e3", true, 1000},  {"1E-2", true, 0.01},
        {"2.5e+1", true, 25}, {"", false, 0},
        {"+1", false, 0},     {" 1", false, 0},
        {"1 ", false, 0},     {"0x10", false, 0},
        {"inf", false, 0},    {"nan", false, 0},
        {".", false, 0},      {"1e", false, 0},
        {"1e+", false, 0},    {"--1", false, 0},
        {"1e999", false, 0},  {"0.30000000000000004", true, 0.30000000000000004},
    };
    for (const auto& c : cases) {
        for (bool portable : {false, true}) {
            // No row expects -1, so a reader that returns true without storing a value fails the
            // comparison below.
            double value = -1;
            const bool ok =
                portable ? eng::portable::readDouble(c.text, value) : eng::readDouble(c.text, value);
            EXPECT_EQ(ok, c.ok) << '"' << c.text << '"' << (portable ? " (portable)" : "");
            if (c.ok) {
                EXPECT_EQ(value, c.value) << c.text;
            }
        }
    }
}

}  // namespace
