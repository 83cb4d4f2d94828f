#pragma once
// The rows of the record of play: one per answer a child gave, one per game played, one per child.

#include <cstdint>
#include <string>

namespace eng::progress {

// Who plays when no grown-up has added anyone: always there, never removed.
constexpr int64_t kDefaultChild = 1;

struct AnswerRow {
    int64_t child = kDefaultChild;
    std::string game;      // the game's folder name
    int level = 0;         // the game's own level or round, 0 for a game without levels
    std::string question;  // as the child saw it, e.g. "7 × 8"
    std::string answer;    // as the child gave it
    bool right = false;
    double seconds = 0;  // from the question to the answer, pauses left out
    int64_t at = 0;      // when, in seconds since 1970 (UTC)
};

struct PlayRow {
    int64_t id = 0;
    int64_t child = kDefaultChild;
    std::string game;
    int level = 0;
    int64_t started = 0, ended = 0;  // seconds since 1970 (UTC)
    int score = 0;
};

struct ChildRow {
    int64_t id = 0;
    std::string name;     // empty for the default child
    std::string picture;  // one of the app's own pictures, relative to the source root
};

}  // namespace eng::progress
