/*
 * Turns a fixed table of sessions into plays and answers in a record store, with no randomness, so
 * the same local day gives the same data. Each session is placed at noon of its day, opened as a
 * play, filled with answers 40 seconds apart and then given its score. Two tallies run across all
 * sessions: one picks the next question, the other counts how often each question has come up,
 * which helps decide right or wrong. Reordering the table therefore changes the answers too.
 */
#include "app/hub/sample_month.h"

#include <ctime>
#include <map>
#include <string>

namespace hub {

using namespace eng::progress;

namespace {

// Noon, local time, `daysAgo` days before the day of `now`.
int64_t noonBefore(int64_t now, int daysAgo) {
    const std::time_t t = std::time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The day may fall to zero or below; mktime carries it into the month before. The 3rd less 5
    // days is day -2, the 28th of a 30-day month.
    tm.tm_mday -= daysAgo;
    tm.tm_hour = 12;
    tm.tm_min = tm.tm_sec = 0;
    // Makes mktime work out summer time for that day; keeping the flag of `now` could shift noon
    // by an hour.
    tm.tm_isdst = -1;
    return int64_t(std::mktime(&tm));
}

struct Session {
    int daysAgo;
    const char* game;
    int minutes;
};

// Most days some multiplication, fractions now and then, a few other games; quieter at the weekends of
// the first weeks, busier this week.
constexpr Session kSessions[] = {
    {27, "multiplication", 8}, {26, "fractions", 12},      {24, "multiplication", 10},
    {23, "turtle", 6},         {22, "multiplication", 9},  {20, "placevalue", 11},
    {19, "multiplication", 7}, {17, "fractions", 14},      {16, "multiplication", 12},
    {15, "division", 9},       {13, "multiplication", 15}, {12, "fractions", 10},
    {10, "skipcounting", 8},   {9, "multiplication", 13},  {8, "length", 7},
    {6, "multiplication", 16}, {5, "fractions", 9},        {4, "multiplication", 12},
    {3, "tessellation", 6},    {2, "multiplication", 14},  {1, "placevalue", 8},
    {0, "multiplication", 10},
};

struct Asked {
    const char* question;
    const char* right;
    const char* wrong;
};

Asked question(const std::string& game, int n) {
    static constexpr Asked kTimes[] = {{"7 × 8", "56", "54"}, {"6 × 7", "42", "48"}, {"3 × 4", "12", "16"},
                                       {"9 × 6", "54", "56"}, {"5 × 5", "25", "20"}, {"8 × 4", "32", "36"}};
    static constexpr Asked kFractions[] = {
        {"2/3 = ?/9", "6", "3"}, {"1/2 = ?/4", "2", "1"}, {"3/4 = ?", "6/8", "3/8"}};
    static constexpr Asked kOther[] = {
        {"make 345", "345", "354"}, {"35 + 5", "40", "45"}, {"17 ÷ 5", "3 each; 2 left", "4 each; 0 left"}};
    if (game == "multiplication") return kTimes[size_t(n) % std::size(kTimes)];
    if (game == "fractions") return kFractions[size_t(n) % std::size(kFractions)];
    // Every other game shares these three, whatever its name.
    return kOther[size_t(n) % std::size(kOther)];
}

// Whether the n-th time a question comes up is answered right: 7 × 8 and 2/3 = ?/9 stay tricky, 6 × 7
// was missed early and is mastered now, the rest mostly right.
bool answeredRight(const std::string& question, int seen, int daysAgo) {
    // `seen` counts from 0, so the third, sixth and ninth times are right.
    if (question == "7 × 8") return seen % 3 == 2;
    if (question == "2/3 = ?/9") return seen % 2 == 1;
    if (question == "6 × 7") return daysAgo < 14;
    return seen % 5 != 4;
}

}  // namespace

void addSampleMonth(RecordStore& store, int64_t child, int64_t now) {
    std::map<std::string, int> seen;
    int asked = 0;
    for (const Session& s : kSessions) {
        const int64_t start = noonBefore(now, s.daysAgo);
        const int64_t end = start + s.minutes * 60;
        const int64_t play =
            store.beginPlay({.child = child, .game = s.game, .started = start, .ended = end});
        // One question every 40 seconds or so.
        const int count = s.minutes * 60 / 40;
        // 8 minutes give 480 / 40 = 12 questions, the last one exactly at the end of the session.
        int score = 0;
        for (int i = 0; i < count; ++i) {
            const Asked q = question(s.game, asked++);
            const bool right = answeredRight(q.question, seen[q.question]++, s.daysAgo);
            score += right;
            store.addAnswer({.child = child,
                             .game = s.game,
                             .question = q.question,
                             .answer = right ? q.right : q.wrong,
                             .right = right,
                             .seconds = double(4 + i % 7),
                             .at = start + (i + 1) * 40});
        }
        // The score is known only after the answers, so the play begun above is updated by its id.
        store.updatePlay(play, end, score);
    }
}

}  // namespace hub
