#pragma once
// What the grown-ups' corner shows of one child's record: minutes played each day of the last four weeks,
// right and wrong answers per game and week, the questions still tricky and those now mastered, and one
// plain sentence over it all. Weeks are the seven days up to today, the seven before, and so on, so that
// "this week" is never a Monday morning's empty page. Days are the device's local days.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/progress/record_rows.h"

namespace eng::progress {

constexpr int kDays = 28;
constexpr int kWeeks = 4;
// A question counts as mastered once it was missed before and its last answers were this many rights.
constexpr int kMasteredStreak = 3;

struct GameWeeks {
    std::string game;
    std::array<int, kWeeks> right{}, wrong{};  // oldest week first, this week last
};

struct QuestionTally {
    std::string game, question;
    int wrong = 0, total = 0;
    int streak = 0;  // rights in a row at the end
    // "7 × 8: 5 wrong of 7"
    std::string text() const;
};

struct Summary {
    std::array<double, kDays> minutesPerDay{};  // oldest day first, today last
    double minutesThisWeek = 0, minutesLastWeek = 0;
    std::vector<GameWeeks> games;         // games answered in the four weeks, most answers first
    std::vector<QuestionTally> tricky;    // missed and not yet mastered, most misses first
    std::vector<QuestionTally> mastered;  // missed once, right the last few times
    std::string sentence;
};

// The local day number (days since 1970-01-01 on the device's calendar) of a moment.
int64_t localDay(int64_t secondsSince1970);

// `title` names a game in a sentence ("times tables", "shapes").
Summary summarise(const std::vector<AnswerRow>& answers, const std::vector<PlayRow>& plays, int64_t now,
                  const std::function<std::string(const std::string&)>& title);

}  // namespace eng::progress
