#pragma once
// Strict reading of the plain decimal numbers that command lines and scenario files use: an optional sign,
// digits, and for reals an optional fraction. No exponents, no hex, no "inf", nothing trailing, so a typo is
// an error rather than a surprise.

#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

std::optional<double> parseDecimal(std::string_view text);
std::optional<int64_t> parseInteger(std::string_view text);
std::optional<uint64_t> parseUnsigned(std::string_view text);

}  // namespace eng
