#pragma once
// Strict reading of the plain decimal numbers that command lines and scenario files use: an optional sign,
// digits, and for reals an optional fraction. No exponents, no hex, no "inf", nothing trailing, so a typo is
// an error rather than a surprise.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

std::optional<double> parseDecimal(std::string_view text);
std::optional<int64_t> parseInteger(std::string_view text);
std::optional<uint64_t> parseUnsigned(std::string_view text);

// A number as messages show it: exactly, in the shortest plain decimal that reads back as the same value
// (whole numbers without a fraction, never an exponent). A float is shown as the float it is, so 0.1f
// reads "0.1", not the double it widens to.
std::string formatDecimal(double value);
std::string formatDecimal(float value);

}  // namespace eng
