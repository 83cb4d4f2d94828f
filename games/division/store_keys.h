#pragma once
// The division game's keys in the preferences store.

namespace division::keys {

inline constexpr const char* kScore = "SheepScore";
inline constexpr const char* kHighscore = "SheepHighscore";
inline constexpr const char* kBgAudio = "bgAudio";

}  // namespace division::keys
