#pragma once
// The length game's keys in the preferences store.

namespace length::keys {

inline constexpr const char* kLives = "Length3_lives";
inline constexpr const char* kScore = "Length3_score";
inline constexpr const char* kHighscore = "Length3_highscore";
inline constexpr const char* kPlayedBefore = "Length3_PlayedBefore";

}  // namespace length::keys
