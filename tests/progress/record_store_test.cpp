/*
 * Runs the record store on real SQLite files in a temporary folder and looks at those files
 * through a second, plain connection. The tests follow the store's life: open only takes the path,
 * the first use opens, checks and if need be migrates the file, and a failure then or at a later
 * write moves the record into memory. The log is the evidence for this, empty after a normal run
 * and holding one line after a fallback, so tests clear it between cases. The last test uses real
 * processes, killed while they write.
 */
#include "platform/progress/record_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "platform/services/log.h"
#include "tests/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::progress::AnswerRow;
using eng::progress::RecordStore;

// The child is left at its default. 2.5 has an exact binary form, so it can be compared exactly
// after a trip through the file.
AnswerRow answer(std::string question, bool right = true, int64_t at = 1000) {
    return {.game = "multiplication",
            .level = 1,
            .question = std::move(question),
            .answer = "56",
            .right = right,
            .seconds = 2.5,
            .at = at};
}

// Another program's connection to the same file, for fixtures and locks.
struct Other {
    sqlite3* db = nullptr;
    // SQLite creates a missing file but not a missing folder, so a test that starts from nothing
    // must create the parent folder first.
    explicit Other(const fs::path& file) { sqlite3_open(file.c_str(), &db); }
    ~Other() { sqlite3_close(db); }
    int exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    // Gives -1 when there is no row. That includes SQL that fails to compile: s stays null, the
    // step then reports an error, and finalizing null does nothing.
    int64_t number(const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        int64_t n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
        sqlite3_finalize(s);
        return n;
    }
};

class RecordStoreTest : public testing::Test {
protected:
    // Lines are still collected with the echo off, and the tests count them.
    RecordStoreTest() { log.setEcho(false); }
    eng::test::TempDir dir;
    // The data folder does not exist yet, so the store has to create it. This member is built from
    // dir and must stay declared after it.
    fs::path file = dir / "data" / "progress.sqlite";
    eng::Log log;
};

TEST_F(RecordStoreTest, EmptyFolderGetsTheLatestSchemaAndTheRecordSurvivesARestart) {
    {
        // The inner scope closes this store before the file is read again, so what follows can
        // only come from disk.
        RecordStore store(log);
        store.open(file);
        EXPECT_TRUE(store.persistent());
        store.addAnswer(answer("7 × 8", false));
        const int64_t play =
            store.beginPlay({.game = "multiplication", .level = 1, .started = 900, .ended = 900});
        // The id from beginPlay is what later updates the row: its end moves from 900 to 1000 and
        // its score becomes 12.
        store.updatePlay(play, 1000, 12);
        const auto mia = store.addChild("Mia", "app/art/topic_turtle.svg");
        ASSERT_TRUE(mia);
        store.setCurrentChild(*mia);
    }
    EXPECT_EQ(Other(file).number("PRAGMA user_version"), RecordStore::kSchemaVersion);
    RecordStore again(log);
    again.open(file);
    ASSERT_EQ(again.answers().size(), 1u);
    EXPECT_EQ(again.answers()[0].question, "7 × 8");
    EXPECT_FALSE(again.answers()[0].right);
    EXPECT_DOUBLE_EQ(again.answers()[0].seconds, 2.5);
    ASSERT_EQ(again.plays().size(), 1u);
    EXPECT_EQ(again.plays()[0].ended, 1000);
    EXPECT_EQ(again.plays()[0].score, 12);
    // The default child is there from the start and comes first, so Mia is the second.
    EXPECT_EQ(again.children().size(), 2u);
    EXPECT_EQ(again.children()[1].name, "Mia");
    EXPECT_EQ(again.currentChild(), 2);
    EXPECT_TRUE(log.lines().empty());
}

// A start that never shows the record does not open, check or create its file.
TEST_F(RecordStoreTest, FileIsOpenedAtTheFirstUseOfTheRecord) {
    RecordStore store(log);
    store.open(file);
    // Not even the folder may exist after open; asking for the current child is the first use and
    // creates both.
    EXPECT_FALSE(fs::exists(file.parent_path()));
    EXPECT_EQ(store.currentChild(), eng::progress::kDefaultChild);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(store.persistent());
}

TEST_F(RecordStoreTest, FirstSchemaIsMigratedAndItsAnswersGoToTheDefaultChild) {
    fs::create_directories(file.parent_path());
    {
        Other v1(file);
        // The first schema has no children and no child column in its answers. Version 1 in
        // user_version is what marks the file as one to migrate.
        ASSERT_EQ(v1.exec(R"sql(
            CREATE TABLE plays(id INTEGER PRIMARY KEY, game TEXT NOT NULL, level INTEGER NOT NULL,
                               started INTEGER NOT NULL, ended INTEGER NOT NULL, score INTEGER NOT NULL DEFAULT 0);
            CREATE TABLE answers(id INTEGER PRIMARY KEY, play INTEGER, game TEXT NOT NULL, level INTEGER NOT NULL,
                                 question TEXT NOT NULL, answer TEXT NOT NULL, right INTEGER NOT NULL,
                                 seconds REAL NOT NULL, at INTEGER NOT NULL);
            INSERT INTO answers(game, level, question, answer, right, seconds, at)
                VALUES('fractions', 2, '2/3 = ?/9', '5', 0, 4.0, 500);
            PRAGMA user_version = 1;)sql"),
                  SQLITE_OK);
    }
    RecordStore store(log);
    store.open(file);
    EXPECT_TRUE(store.persistent());
    ASSERT_EQ(store.answers(eng::progress::kDefaultChild).size(), 1u);
    EXPECT_EQ(store.answers()[0].question, "2/3 = ?/9");
    // A new answer after the migration shows that the changed tables can be written as well as
    // read.
    store.addAnswer(answer("3 × 4"));
    EXPECT_EQ(store.answers().size(), 2u);
    EXPECT_EQ(Other(file).number("PRAGMA user_version"), RecordStore::kSchemaVersion);
    EXPECT_TRUE(log.lines().empty());
}

// Files the store cannot use: play goes on with the record in memory, one log line says so, and the file is
// left exactly as it was.
TEST_F(RecordStoreTest, UnusableFilesKeepTheRecordInMemoryAndAreLeftAlone) {
    // make leaves an unusable file or folder at the given path, and says is a piece of the log
    // line that must name the reason.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"damaged", [](const fs::path& f) { eng::test::writeText(f, std::string(4096, 'x')); },
         "cannot be used"},
        {"torn",
         [](const fs::path& f) {
             {
                 eng::Log quiet;
                 quiet.setEcho(false);
                 RecordStore s(quiet);
                 s.open(f);
                 // 200 questions of 200 letters make over 40,000 bytes, so the file reaches well
                 // past its first 4096.
                 for (int i = 0; i < 200; ++i) s.addAnswer(answer(std::string(200, char('a' + i % 26))));
             }
             std::string bytes = eng::test::readText(f);
             // The first 4096 bytes, with the SQLite header, stay whole. The file still looks like
             // a database, and the damage shows only when its contents are checked.
             for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = char(0xA5);
             eng::test::writeText(f, bytes);
         },
         "is damaged"},
        {"newer", [](const fs::path& f) { Other(f).exec("PRAGMA user_version = 99"); }, "newer version"},
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }, "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, because the one before may have left a file or a
        // folder under the same name.
        fs::remove_all(dir.path() / "data");
        fs::create_directories(file.parent_path());
        c.make(file);
        const std::string before = fs::is_regular_file(file) ? eng::test::readText(file) : "";
        // Lines from the case before would spoil the count of one below.
        log.clear();
        RecordStore store(log);
        store.open(file);
        // This question is the first use, so the attempt to open the file and its failure happen
        // here.
        EXPECT_FALSE(store.persistent());
        store.addAnswer(answer("7 × 8"));
        store.addAnswer(answer("6 × 7"));
        EXPECT_EQ(store.answers().size(), 2u);
        // Two answers were added since, yet the fallback is reported once and not for each answer.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(c.says), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find("keeping the record in memory for this run"), std::string::npos);
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(eng::test::readText(file), before);
        }
    }
}

TEST_F(RecordStoreTest, LockedFileAtOpenOrMidRunKeepsTheRecordInMemory) {
    {
        RecordStore first(log);
        first.open(file);
        first.addAnswer(answer("1 × 1"));
    }
    Other other(file);
    // An exclusive lock keeps out readers too, so the store starts with an empty record in memory
    // and 1 × 1 is missing from it.
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    {
        RecordStore store(log);
        store.open(file);
        EXPECT_FALSE(store.persistent());
        store.addAnswer(answer("2 × 2"));
        EXPECT_EQ(store.answers().size(), 1u) << "nothing could be read from a file locked outright";
        EXPECT_EQ(log.lines().size(), 1u);
    }
    other.exec("ROLLBACK");

    log.clear();
    RecordStore store(log);
    store.open(file);
    // Asking now makes the store open the file before the lock below is taken, so the failure
    // comes at a write and not at the opening.
    ASSERT_TRUE(store.persistent());
    // Another writer holds the file for longer than an answer takes: the answers so far still show.
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    // The immediate lock blocks other writers but not readers. When this write fails, the store
    // can still bring 1 × 1 over from the file and put 3 × 3 after it in memory.
    store.addAnswer(answer("3 × 3"));
    store.addAnswer(answer("4 × 4"));
    EXPECT_FALSE(store.persistent());
    std::vector<std::string> seen;
    for (const AnswerRow& a : store.answers()) seen.push_back(a.question);
    EXPECT_EQ(seen, (std::vector<std::string>{"1 × 1", "3 × 3", "4 × 4"}));
    EXPECT_EQ(log.lines().size(), 1u);
    other.exec("ROLLBACK");
}

TEST_F(RecordStoreTest, ChildrenAreAddedOnceAndForgettingOneRemovesItsRecordOnly) {
    RecordStore store(log);
    store.open(file);
    const auto mia = store.addChild("Mia", "");
    const auto leo = store.addChild("Léo", "app/art/topic_turtle.svg");
    ASSERT_TRUE(mia && leo);
    EXPECT_FALSE(store.addChild("Mia", "")) << "a name already taken";
    store.setChildPicture(*mia, "app/art/topic_length.svg");
    {
        // The first store is still open here, so names and pictures must reach the file as they
        // are set and not when it closes.
        RecordStore reopened(log);
        reopened.open(file);
        std::vector<std::string> pictures;
        for (const auto& c : reopened.children()) pictures.push_back(c.picture);
        EXPECT_EQ(pictures,
                  (std::vector<std::string>{"", "app/art/topic_length.svg", "app/art/topic_turtle.svg"}))
            << "each child keeps the picture given last";
    }
    // One answer and one play for each of the three children, so a deletion that reaches too far
    // or not far enough changes the counts.
    for (int64_t child : {eng::progress::kDefaultChild, *mia, *leo}) {
        AnswerRow a = answer("5 × 5");
        a.child = child;
        store.addAnswer(a);
        store.beginPlay({.child = child, .game = "turtle", .started = 1, .ended = 2});
    }
    store.setCurrentChild(*mia);
    store.forgetChild(*mia);
    EXPECT_EQ(store.currentChild(), eng::progress::kDefaultChild) << "the one forgotten no longer plays";
    EXPECT_EQ(store.children().size(), 2u);
    EXPECT_TRUE(store.answers(*mia).empty());
    EXPECT_TRUE(store.plays(*mia).empty());
    // What is left is one answer of the default child and one of Léo.
    EXPECT_EQ(store.answers().size(), 2u);
    store.forgetChild(eng::progress::kDefaultChild);
    EXPECT_EQ(store.children().size(), 2u) << "the default child stays, with an empty record";
    EXPECT_TRUE(store.answers(eng::progress::kDefaultChild).empty());
}

// A run killed outright (kill -9, a battery pulled) at a random moment loses at most the answer being
// written: what it leaves opens without a word and holds every answer before it, whole and in order.
TEST_F(RecordStoreTest, KilledWriterLosesAtMostTheAnswerBeingWritten) {
    // A fresh seed makes the kills fall at different moments in each run.
    std::mt19937 pick(std::random_device{}());
    int64_t before = 0;
    // The rounds share one file, so each writer also has to carry on from what a killed one left
    // behind.
    for (int round = 0; round < 8; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            eng::Log quiet;
            quiet.setEcho(false);
            RecordStore store(quiet);
            store.open(file);
            // The loop has no end, so the forked process never returns into the test framework.
            // Numbering goes on from the count already stored, which makes each question equal to
            // its row's index.
            for (int64_t n = int64_t(store.answers().size());; ++n)
                store.addAnswer(answer(std::to_string(n)));
        }
        usleep(useconds_t(std::uniform_int_distribution<int>(20'000, 120'000)(pick)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the writer is really gone, so that its locks on the file are released before
        // the store opens it.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";

        RecordStore store(log);
        store.open(file);
        ASSERT_TRUE(log.lines().empty()) << log.lines()[0];
        const auto rows = store.answers();
        // Equal is allowed, since a writer may be killed before it finishes its first answer.
        ASSERT_GE(int64_t(rows.size()), before) << "round " << round << " lost answers written before it";
        // A lost, doubled or misplaced answer would put a number out of step with its index.
        for (size_t i = 0; i < rows.size(); ++i) ASSERT_EQ(rows[i].question, std::to_string(i));
        before = int64_t(rows.size());
    }
    // Without this the checks above would also pass if the writers were killed before storing
    // anything.
    EXPECT_GT(before, 8) << "the writers should have got through some answers";
}

}  // namespace
