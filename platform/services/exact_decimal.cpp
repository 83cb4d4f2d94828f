/*
 * Settles NaN, infinities and zero itself and passes other values to shortestFixedText in their
 * own type, so a float is not widened to double first.
 */
#include "platform/services/exact_decimal.h"

#include <cmath>

#include "platform/services/float_text.h"

namespace eng {

namespace {

template <class T>
std::string shortest(T value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return "0";  // also for -0
    return shortestFixedText(value);
}

}  // namespace

std::string exactDecimal(double value) { return shortest(value); }
std::string exactDecimal(float value) { return shortest(value); }

}  // namespace eng
