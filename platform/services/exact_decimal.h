#pragma once
// Numbers as messages show them: exactly, in the shortest plain decimal that reads back as the same value
// (whole numbers without a fraction, never an exponent). A float is shown as the float it is, so 0.1f reads
// "0.1", not the double it widens to.

#include <string>

namespace eng {

std::string exactDecimal(double value);
std::string exactDecimal(float value);

}  // namespace eng
