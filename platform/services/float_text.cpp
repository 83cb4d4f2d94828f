#include "platform/services/float_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace eng {

namespace portable {

namespace {

// The shortest decimal digits of `value` (no sign) and its exponent: value = d.ddd x 10^exponent. The
// correctly rounded digits at each length are tried from the shortest up, and the first that reads back as
// the same number is kept, as the standard's shortest form asks.
template <class T>
void shortestDigits(T value, std::string& digits, int& exponent) {
    constexpr int kMost = sizeof(T) == 4 ? 9 : 17;
    char text[64];
    for (int length = 1; length <= kMost; ++length) {
        std::snprintf(text, sizeof text, "%.*e", length - 1, double(value));
        const T back = sizeof(T) == 4 ? T(std::strtof(text, nullptr)) : T(std::strtod(text, nullptr));
        if (back == value || length == kMost) break;
    }
    // text is "d.ddde[+-]x" or "de[+-]x", without a sign: the value is positive here.
    const char* e = text;
    while (*e != 'e') ++e;
    digits.clear();
    for (const char* c = text; c != e; ++c)
        if (*c != '.') digits += *c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    exponent = std::atoi(e + 1);
}

// A whole number is written in full, every digit of its exact value (as the standard library writes it), not
// the shortest digits padded with zeros.
std::string plain(double value, const std::string& digits, int exponent) {
    const int n = int(digits.size());
    if (exponent >= n - 1) {
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", value);
        return whole;
    }
    if (exponent >= 0)
        return digits.substr(0, size_t(exponent + 1)) + "." + digits.substr(size_t(exponent + 1));
    return "0." + std::string(size_t(-exponent - 1), '0') + digits;
}

std::string scientific(const std::string& digits, int exponent) {
    std::string out = digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + tail;
}

template <class T>
std::string shortest(T value, bool fixed) {
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    std::string digits;
    int exponent = 0;
    shortestDigits(std::fabs(value), digits, exponent);
    std::string text = plain(std::fabs(double(value)), digits, exponent);
    // Plain wins ties, as in the standard's choice between the two.
    if (!fixed) {
        std::string sci = scientific(digits, exponent);
        if (sci.size() < text.size()) text = std::move(sci);
    }
    return value < 0 ? "-" + text : text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string shortestText(double value, bool fixed) { return shortest(value, fixed); }
std::string shortestText(float value, bool fixed) { return shortest(value, fixed); }

bool wellFormed(std::string_view text) {
    size_t i = 0, digits = 0;
    if (i < text.size() && text[i] == '-') ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == text.size();
}

bool readDouble(std::string_view text, double& value) {
    // The grammar is checked first: strtod alone would also take spaces, a '+', hex, "inf" and "nan".
    if (!wellFormed(text)) return false;
    const std::string copy(text);
    errno = 0;
    const double read = std::strtod(copy.c_str(), nullptr);
    if (errno == ERANGE && (std::isinf(read) || read == 0)) return false;
    value = read;
    return true;
}

}  // namespace portable

namespace {

template <class T>
std::string shortest(T value, bool fixed) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
#if defined(__cpp_lib_to_chars)
    char buffer[400];  // the longest plain form of a double has 309 digits before the point
    auto [end, ec] = fixed ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                           : std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
#else
    return portable::shortestText(value, fixed);
#endif
}

}  // namespace

std::string shortestText(double value) { return shortest(value, false); }
std::string shortestText(float value) { return shortest(value, false); }
std::string shortestFixedText(double value) { return shortest(value, true); }
std::string shortestFixedText(float value) { return shortest(value, true); }

bool readDouble(std::string_view text, double& value) {
#if defined(__cpp_lib_to_chars)
    // from_chars would also take "inf" and "nan": both forms keep to one grammar.
    if (!portable::wellFormed(text)) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
#else
    return portable::readDouble(text, value);
#endif
}

}  // namespace eng
