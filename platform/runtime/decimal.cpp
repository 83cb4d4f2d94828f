/*
 * Reads numbers in two steps: looksDecimal first checks the shape of the whole text, then a
 * converter works out the value and catches what does not fit. The shape check must come first,
 * because it also guarantees that the text is not empty before front() looks at the sign.
 * Formatting is left to exactDecimal, with one overload for each width.
 */
#include "platform/runtime/decimal.h"

#include <cctype>
#include <charconv>
#include <string>

#include "platform/services/exact_decimal.h"
#include "platform/services/float_text.h"

namespace eng {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True when text is [+-]digits[.digits] (or [+-].digits, [+-]digits.) with at least one digit.
bool looksDecimal(std::string_view text, bool allowFraction) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and "+"
    // fail.
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (allowFraction && i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    return digits > 0 && i == text.size();
}

}  // namespace

std::optional<double> parseDecimal(std::string_view text) {
    if (!looksDecimal(text, true)) return std::nullopt;
    // from_chars rejects a leading '+'.
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    if (!readDouble(text, value)) return std::nullopt;
    return value;
}

std::optional<int64_t> parseInteger(std::string_view text) {
    if (!looksDecimal(text, false)) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A well-formed number can still overflow: "9223372036854775808" is one past the largest
    // int64_t and gives nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<uint64_t> parseUnsigned(std::string_view text) {
    // The minus test also refuses "-0".
    if (!looksDecimal(text, false) || text.front() == '-') return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string formatDecimal(double value) { return exactDecimal(value); }
std::string formatDecimal(float value) { return exactDecimal(value); }

}  // namespace eng
