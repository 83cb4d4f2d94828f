#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng::prefs_format {

inline constexpr std::string_view kHeader = "# mathgames preferences 1";

using Store = std::map<std::string, int, std::less<>>;

std::string serialize(const Store& store);

// Parses a whole file. On failure returns nothing and says why in `failure`.
std::optional<Store> parse(std::string_view text, std::string& failure);

}  // namespace eng::prefs_format
