#pragma once
// Where the game's pictures and sounds live, relative to the project root.

#include <string>

namespace placevalue {

inline const std::string kArt = "games/placevalue/art/";
inline constexpr const char* kSounds = "games/placevalue/sounds";

}  // namespace placevalue
