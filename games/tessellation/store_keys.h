#pragma once
// The tessellation game's keys in the preferences store.

namespace tessellation::keys {

inline constexpr const char* kLife = "Tess2Life";
inline constexpr const char* kScore = "Tess2Score";
inline constexpr const char* kHighscore = "Tess2Highscore";
inline constexpr const char* kLevelExclusion = "Tess2LevelExclusion";

}  // namespace tessellation::keys
