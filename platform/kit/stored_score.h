#pragma once
// Scores and lives a game keeps in the preferences store. A store may have been edited by hand, so what a
// game reads is brought into the range it can hold, and adding to a score stops at the largest score rather
// than wrapping round to a negative one.

#include <algorithm>
#include <climits>
#include <string_view>

#include "platform/services/preferences.h"

namespace eng::kit {

inline constexpr int kMaxScore = INT_MAX;

// A score read from the store: 0 to kMaxScore.
inline int keptScore(int stored) { return std::max(stored, 0); }

// A count of lives read from the store: 0 to `most`.
inline int keptLives(int stored, int most) { return std::clamp(stored, 0, most); }

// `score` with `points` added (or taken, when negative), kept between 0 and kMaxScore.
inline int addToScore(int score, int points) {
    return int(std::clamp<long long>(static_cast<long long>(score) + points, 0, kMaxScore));
}

// The same, read from the store (nothing stored: 0 points, no lives).
inline int storedScore(const Preferences& prefs, std::string_view key) {
    return keptScore(prefs.getInt(key, 0));
}
inline int storedLives(const Preferences& prefs, std::string_view key, int most) {
    return keptLives(prefs.getInt(key, 0), most);
}

}  // namespace eng::kit
