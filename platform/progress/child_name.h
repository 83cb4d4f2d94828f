#pragma once
// What a grown-up may type as a child's name: a first name or a nickname in any script.

#include <optional>
#include <string>
#include <string_view>

namespace eng::progress {

constexpr size_t kMaxNameCharacters = 20;

// Characters (code points) of UTF-8 text.
size_t characterCount(std::string_view utf8);
// The name with blanks trimmed at both ends.
std::string trimmedName(std::string_view typed);
// The plain message for a name that cannot be used (empty, too long), or none when it can.
std::optional<std::string> nameProblem(std::string_view trimmed);

inline constexpr const char* kNameTaken = "That name is already in the list.";

}  // namespace eng::progress

namespace eng::progress {

// The name shown for a child: the default child, who has none, is shown as "Guest".
inline std::string shownName(const std::string& name) { return name.empty() ? "Guest" : name; }

}  // namespace eng::progress
