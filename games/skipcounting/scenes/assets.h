#pragma once
// Where the game's pictures and sounds live, relative to the project root.

#include <string>

namespace skipcounting {

inline const std::string kArt = "games/skipcounting/art/";
inline constexpr const char* kSounds = "games/skipcounting/sounds";

}  // namespace skipcounting
