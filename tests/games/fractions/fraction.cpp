/*
 * Turns a fraction into its "n/d" face and back without reducing it, so "2/4" parses to 2 and 4
 * and text() gives "2/4" again.
 */
#include "tests/games/fractions/fraction.h"

#include <charconv>

namespace fractions::test {

std::string Fraction::text() const { return std::to_string(numerator) + "/" + std::to_string(denominator); }

std::optional<Fraction> parseFraction(std::string_view text) {
    auto slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view s) -> std::optional<int> {
        int v = 0;
        if (s.empty()) return std::nullopt;
        // from_chars stops at the first character it can't use, so the end check is what refuses
        // "3/4x", or "1/2/3" with its second part "2/3".
        auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (err != std::errc() || end != s.data() + s.size() || v < 0) return std::nullopt;
        return v;
    };
    auto n = number(text.substr(0, slash));
    auto d = number(text.substr(slash + 1));
    if (!n || !d || *d == 0) return std::nullopt;
    return Fraction{*n, *d};
}

}  // namespace fractions::test
