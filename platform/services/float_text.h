#pragma once
// Floating-point numbers to and from text, exactly: the shortest digits that read back as the same value, as
// std::to_chars writes them, and a correctly rounded reading. Where the standard library has the
// floating-point forms of to_chars and from_chars these are they; where it lacks them (the browser build's
// library) a portable form of the same rules stands in, which tests check against the standard one.

#include <string>
#include <string_view>

namespace eng {

// The shortest form: plain or with an exponent ("1e+20", "0.001", "1e-05"), whichever is shorter.
std::string shortestText(double value);
std::string shortestText(float value);
// The shortest digits in plain form, never an exponent ("100000000000000000000").
std::string shortestFixedText(double value);
std::string shortestFixedText(float value);
// Reads [-]digits[.digits][e[+-]digits] as a whole; false for anything else or a value out of range.
bool readDouble(std::string_view text, double& value);

// The portable forms, used where the standard ones are missing; finite values only.
namespace portable {
std::string shortestText(double value, bool fixed);
std::string shortestText(float value, bool fixed);
bool readDouble(std::string_view text, double& value);
// True when text is [-]digits[.digits][e[+-]digits], with a digit before or after the point.
bool wellFormed(std::string_view text);
}  // namespace portable

}  // namespace eng
