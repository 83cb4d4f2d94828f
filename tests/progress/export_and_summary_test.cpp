/*
 * Checks how recorded answers and plays become something a person reads: CSV text, a file on disk,
 * and a summary of recent weeks with one closing sentence. It also covers the rules for a typed
 * child name. The functions get all their rows as arguments, so no store is needed. The summary
 * tests place each row a number of days before one fixed moment and pass that moment in as now,
 * which keeps the results the same on whatever day they run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/progress/child_name.h"
#include "platform/progress/csv_export.h"
#include "platform/progress/summary.h"
#include "tests/services/temp_dir.h"

namespace {

using namespace eng::progress;

TEST(CsvExport, FieldsAreQuotedAsTheStandardSaysAndFormulasStayText) {
    // Two steps combine: a value starting with =, +, -, @ or a tab gets a leading apostrophe, and
    // one holding a comma, quote or line break is wrapped in quotes with inner quotes doubled. The
    // HYPERLINK case needs both. Even a plain -3 gets the apostrophe.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Mia", "Mia"},
        {"7 × 8", "7 × 8"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1", "'+1"},
        {"-3", "'-3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTab", "'\tTab"},
        {"", ""},
    };
    for (const auto& [value, written] : cases) EXPECT_EQ(csvField(value), written) << value;
}

TEST(CsvExport, OneRowPerAnswerUnderAHeaderWithCrlfLineEnds) {
    const std::vector<ChildRow> children = {{.id = 1}, {.id = 2, .name = "=Zoë"}};
    const std::vector<AnswerRow> answers = {
        {.child = 2,
         .game = "fractions",
         .level = 2,
         .question = "2/3 = ?/9",
         .answer = "6",
         .right = true,
         .seconds = 3.25,
         .at = 1'800'000'000},
        {.child = 1,
         .game = "turtle",
         .question = "Which one is the crab?",
         .answer = "Lobster",
         .seconds = 12,
         .at = 1'800'000'060},
    };
    // Child 1 has no name and is written as Guest; fields left out of the second answer come out
    // as level 0 and "no". 3.25 lies exactly between two one-decimal values and is expected as
    // 3.2, the even one.
    EXPECT_EQ(csvOf(answers, children),
              "child,game,level,question,answer,right,seconds,time\r\n"
              "'=Zoë,fractions,2,2/3 = ?/9,6,yes,3.2,2027-01-15T08:00:00Z\r\n"
              "Guest,turtle,0,Which one is the crab?,Lobster,no,12.0,2027-01-15T08:01:00Z\r\n");
}

TEST(CsvExport, AFileIsWrittenWholeOrNotAtAll) {
    eng::test::TempDir dir;
    std::string why;
    ASSERT_TRUE(writeFileWhole(dir / "out.csv", "a,b\r\n", why)) << why;
    EXPECT_EQ(eng::test::readText(dir / "out.csv"), "a,b\r\n");
    // The parent folder is not created for the caller: the write fails and the reason names the
    // path.
    EXPECT_FALSE(writeFileWhole(dir / "missing" / "out.csv", "x", why));
    EXPECT_NE(why.find("missing"), std::string::npos);
}

TEST(ChildName, TypedNamesAreTrimmedAndCheckedInAnyScript) {
    EXPECT_EQ(trimmedName("  Mia \t"), "Mia");
    EXPECT_EQ(nameProblem(""), "Type a first name or a nickname.");
    EXPECT_EQ(nameProblem("Zoë"), std::nullopt);
    EXPECT_EQ(nameProblem("さくらさくらさくらさくらさくらさくらさく"), std::nullopt)
        << "20 characters, 60 bytes";
    EXPECT_EQ(nameProblem("さくらさくらさくらさくらさくらさくらさくら"),
              "A name can have at most 20 letters.");
}

// The corner's numbers from a known record, on a fixed day in a fixed time zone.
class SummaryTest : public testing::Test {
protected:
    // The member tz is set before this body runs, and tzset then makes the C library read the new
    // zone.
    SummaryTest() : tz("TZ", "UTC") { tzset(); }
    ~SummaryTest() override { tzset(); }
    eng::test::ScopedEnv tz;
    static constexpr int64_t kToday = 1'800'000'000;  // 2027-01-15, 08:00 UTC
    static constexpr int64_t kDay = 86'400;
    static AnswerRow a(const char* game, const char* q, bool right, int64_t daysAgo) {
        return {.game = game, .question = q, .right = right, .at = kToday - daysAgo * kDay};
    }
    // Gives one game a title that differs from its id, so a sentence showing the raw id would
    // fail.
    static std::string title(const std::string& game) { return game == "placevalue" ? "place value" : game; }
};

TEST_F(SummaryTest, DaysWeeksTrickyAndMasteredQuestionsAndTheSentence) {
    // 7 × 8 stays tricky although its latest answer is right. 6 × 6 is mastered by three right
    // answers after its miss, and 345, right once within the four weeks, is neither.
    std::vector<AnswerRow> answers = {
        a("multiplication", "7 × 8", false, 20), a("multiplication", "7 × 8", false, 9),
        a("multiplication", "6 × 6", false, 8),  a("multiplication", "6 × 6", true, 3),
        a("multiplication", "6 × 6", true, 2),   a("multiplication", "6 × 6", true, 1),
        a("multiplication", "7 × 8", false, 1),  a("multiplication", "7 × 8", true, 0),
        a("placevalue", "345", true, 0),         a("placevalue", "345", false, 40),  // outside the four weeks
    };
    const std::vector<PlayRow> plays = {
        {.started = kToday - 600, .ended = kToday},                        // 10 minutes today
        {.started = kToday - kDay, .ended = kToday - kDay + 1920},         // 32 minutes yesterday
        {.started = kToday - 9 * kDay, .ended = kToday - 9 * kDay + 900},  // 15 minutes last week
        {.started = kToday - 30 * kDay, .ended = kToday - 29 * kDay},      // outside
    };
    const Summary s = summarise(answers, plays, kToday, title);
    // Days run oldest first with today last, so kDays - 10 is nine days ago. This week is 10 + 32
    // = 42 minutes.
    EXPECT_DOUBLE_EQ(s.minutesPerDay[kDays - 1], 10);
    EXPECT_DOUBLE_EQ(s.minutesPerDay[kDays - 2], 32);
    EXPECT_DOUBLE_EQ(s.minutesPerDay[kDays - 10], 15);
    EXPECT_DOUBLE_EQ(s.minutesThisWeek, 42);
    EXPECT_DOUBLE_EQ(s.minutesLastWeek, 15);

    ASSERT_EQ(s.games.size(), 2u);
    EXPECT_EQ(s.games[0].game, "multiplication");
    // Weeks also run oldest first. The last slot holds 0 to 6 days ago: 6 × 6 right three times
    // and 7 × 8 once make 4.
    EXPECT_EQ(s.games[0].right, (std::array<int, kWeeks>{0, 0, 0, 4}));
    EXPECT_EQ(s.games[0].wrong,
              (std::array<int, kWeeks>{0, 1, 2, 1}));  // 20 days ago is in the third week back
    EXPECT_EQ(s.games[1].right, (std::array<int, kWeeks>{0, 0, 0, 1}));

    ASSERT_EQ(s.tricky.size(), 1u);
    EXPECT_EQ(s.tricky[0].text(), "7 × 8: 3 wrong of 4");
    ASSERT_EQ(s.mastered.size(), 1u);
    EXPECT_EQ(s.mastered[0].question, "6 × 6");
    EXPECT_EQ(s.sentence,
              "This week: 42 minutes (last week 15 minutes), mostly multiplication; 7 × 8 still tricky.");
}

TEST_F(SummaryTest, SentencesForQuietWeeks) {
    EXPECT_EQ(summarise({}, {}, kToday, title).sentence, "Nothing played this week yet.");
    // Exactly 60 seconds, to get the singular "1 minute"; the 20 seconds further down give "under
    // a minute" instead of 0.
    const std::vector<PlayRow> lastWeek = {{.started = kToday - 8 * kDay, .ended = kToday - 8 * kDay + 60}};
    EXPECT_EQ(summarise({}, lastWeek, kToday, title).sentence,
              "Nothing played this week yet. Last week: 1 minute.");
    const std::vector<AnswerRow> one = {a("placevalue", "345", true, 0)};
    const std::vector<PlayRow> brief = {{.started = kToday - 20, .ended = kToday}};
    EXPECT_EQ(summarise(one, brief, kToday, title).sentence,
              "This week: under a minute, mostly place value.");
}

}  // namespace
