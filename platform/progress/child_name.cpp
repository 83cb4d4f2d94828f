/*
 * Cleans and checks a typed name; nameProblem expects text that trimmedName has already trimmed,
 * since blanks alone would not count as empty.
 */
#include "platform/progress/child_name.h"

namespace eng::progress {

size_t characterCount(std::string_view utf8) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character, so a two-byte "é" counts once.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string trimmedName(std::string_view typed) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = typed.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // A non-blank exists here, so the last search succeeds: " Ana " gives 3 - 1 + 1 = 3
    // characters.
    return std::string(typed.substr(first, typed.find_last_not_of(blanks) - first + 1));
}

std::optional<std::string> nameProblem(std::string_view trimmed) {
    if (trimmed.empty()) return "Type a first name or a nickname.";
    if (characterCount(trimmed) > kMaxNameCharacters)
        return "A name can have at most " + std::to_string(kMaxNameCharacters) + " letters.";
    return std::nullopt;
}

}  // namespace eng::progress
