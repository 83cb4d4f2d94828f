/*
 * Boils one child's answers and plays down to four weeks of figures. summarise turns each time
 * into a number of local days before today, drops what lies outside 0 to 27, and adds up minutes
 * from the plays and rights, wrongs and streaks from the answers. The sorted lists are made from
 * those tallies and the sentence draws on both, so it has to come last.
 */
#include "platform/progress/summary.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>

namespace eng::progress {

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts a leap day at the end. 1970-01-01 becomes year 1969
    // with era 4, yoe 369, doy 306 and doe 135080, and 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

std::string minutesText(double minutes) {
    // 0.4 rounds to 0 and reads "under a minute", 0.5 gives "1 minute", and an exact 0 gives "0
    // minutes".
    const long n = std::lround(minutes);
    if (n == 0 && minutes > 0) return "under a minute";
    return std::to_string(n) + (n == 1 ? " minute" : " minutes");
}

}  // namespace

std::string QuestionTally::text() const {
    return question + ": " + std::to_string(wrong) + " wrong of " + std::to_string(total);
}

int64_t localDay(int64_t secondsSince1970) {
    const std::time_t t = std::time_t(secondsSince1970);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Numbering calendar dates, not dividing seconds by 86400, keeps a day of 23 or 25 hours one
    // day.
    return daysFromCivil(tm.tm_year + 1900, unsigned(tm.tm_mon + 1), unsigned(tm.tm_mday));
}

Summary summarise(const std::vector<AnswerRow>& answers, const std::vector<PlayRow>& plays, int64_t now,
                  const std::function<std::string(const std::string&)>& title) {
    Summary s;
    const int64_t today = localDay(now);
    // Days ago, or -1 outside the four weeks (a clock set back puts the future outside too).
    auto daysAgo = [&](int64_t at) {
        const int64_t ago = today - localDay(at);
        return ago >= 0 && ago < kDays ? int(ago) : -1;
    };

    for (const PlayRow& p : plays) {
        const int ago = daysAgo(p.started);
        if (ago < 0 || p.ended <= p.started) continue;
        const double minutes = double(p.ended - p.started) / 60.0;
        // A play counts whole on the day it started, even when it runs past midnight. Today is
        // slot 27, and 27 days ago is slot 0.
        s.minutesPerDay[size_t(kDays - 1 - ago)] += minutes;
        if (ago < 7)
            s.minutesThisWeek += minutes;
        else if (ago < 14)
            s.minutesLastWeek += minutes;
    }

    std::map<std::string, GameWeeks> games;
    std::map<std::string, int> answeredThisWeek;
    std::map<std::pair<std::string, std::string>, QuestionTally> questions;
    for (const AnswerRow& a : answers) {  // oldest first, so the streak ends with the latest answer
        const int ago = daysAgo(a.at);
        if (ago < 0) continue;
        GameWeeks& g = games[a.game];
        g.game = a.game;
        // 10 days ago gives 10 / 7 = 1 and so slot 2, last week.
        const size_t week = size_t(kWeeks - 1 - ago / 7);
        ++(a.right ? g.right : g.wrong)[week];
        if (ago < 7) ++answeredThisWeek[a.game];

        QuestionTally& q = questions[{a.game, a.question}];
        q.game = a.game;
        q.question = a.question;
        ++q.total;
        if (a.right) {
            ++q.streak;
        } else {
            ++q.wrong;
            q.streak = 0;
        }
    }

    auto answered = [](const GameWeeks& g) {
        int n = 0;
        for (int w = 0; w < kWeeks; ++w) n += g.right[size_t(w)] + g.wrong[size_t(w)];
        return n;
    };
    for (auto& [name, g] : games) s.games.push_back(g);
    std::stable_sort(s.games.begin(), s.games.end(),
                     [&](const GameWeeks& a, const GameWeeks& b) { return answered(a) > answered(b); });

    for (auto& [key, q] : questions) {
        // A question never missed goes in neither list. A new miss sets the streak to 0 and so
        // brings a mastered one back among the tricky.
        if (q.wrong == 0) continue;
        (q.streak >= kMasteredStreak ? s.mastered : s.tricky).push_back(q);
    }
    std::stable_sort(s.tricky.begin(), s.tricky.end(), [](const QuestionTally& a, const QuestionTally& b) {
        if (a.wrong != b.wrong) return a.wrong > b.wrong;
        // Multiplied crosswise to stay in whole numbers: 3 of 4 comes before 3 of 10, as 3 * 10 >
        // 3 * 4.
        return a.wrong * b.total > b.wrong * a.total;  // the larger share of misses first
    });
    std::stable_sort(s.mastered.begin(), s.mastered.end(),
                     [](const QuestionTally& a, const QuestionTally& b) { return a.wrong > b.wrong; });

    if (s.minutesThisWeek == 0 && answeredThisWeek.empty()) {
        s.sentence = "Nothing played this week yet.";
        if (s.minutesLastWeek > 0) s.sentence += " Last week: " + minutesText(s.minutesLastWeek) + ".";
        return s;
    }
    s.sentence = "This week: " + minutesText(s.minutesThisWeek);
    if (s.minutesLastWeek > 0) s.sentence += " (last week " + minutesText(s.minutesLastWeek) + ")";
    if (!answeredThisWeek.empty()) {
        // On a tie max_element keeps the first, so the game whose folder name sorts first is
        // named.
        auto most = std::max_element(answeredThisWeek.begin(), answeredThisWeek.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        s.sentence += ", mostly " + title(most->first);
    }
    if (!s.tricky.empty()) s.sentence += "; " + s.tricky.front().question + " still tricky";
    s.sentence += ".";
    return s;
}

}  // namespace eng::progress
