#include "platform/services/exact_decimal.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace eng {

namespace {

template <class T>
std::string shortest(T value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return "0";  // also for -0
    char buffer[400];            // the longest fixed form of a double has 309 digits before the point
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return "?";
    return std::string(buffer, end);
}

}  // namespace

std::string exactDecimal(double value) { return shortest(value); }
std::string exactDecimal(float value) { return shortest(value); }

}  // namespace eng
