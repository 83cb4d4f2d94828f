#pragma once
// A fraction as a child reads it off a wall or a bomb ("3/4"), kept unreduced: "2/4" and "1/2" are different
// faces of the same amount.

#include <optional>
#include <string>
#include <string_view>

namespace fractions::test {

struct Fraction {
    int numerator = 0;
    int denominator = 1;

    // Same amount, whatever the faces look like.
    bool equivalent(Fraction o) const {
        return long(numerator) * o.denominator == long(o.numerator) * denominator;
    }
    bool operator==(const Fraction&) const = default;
    std::string text() const;
};

// Reads "n/d" with non-negative n and positive d; anything else is no fraction.
std::optional<Fraction> parseFraction(std::string_view text);

}  // namespace fractions::test
