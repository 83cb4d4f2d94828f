/*
 * Runs the preferences store against real files in temporary directories. Values change in memory
 * and reach the file at a flush, when the store is closed or when another one is opened; a fresh
 * object then reads them back, or the file's bytes are compared directly. Further tests give the
 * store damaged, foreign or unreadable paths, and let several writers share one file, stop before
 * the rename or die at random moments. The log is watched as closely as the data: ordinary use
 * must add no line, and a fault is reported once, not at every frame.
 */
#include "platform/services/preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <random>
#include <utility>

#include "platform/services/log.h"
#include "platform/services/preferences_file.h"
#include "tests/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::test::readText;
using eng::test::writeText;

// The store's directory "data" does not exist at first, so a test that writes the file by hand
// creates it, and the others leave that to the store. The member order matters: file is built from
// dir, which must therefore be declared before it.
class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { log.setEcho(false); }

    eng::test::TempDir dir;
    fs::path file = dir / "data" / "prefs";
    eng::Log log;
};

TEST_F(PreferencesTest, OddKeysAndValuesReadBackExactly) {
    // These keys contain the characters the file format itself uses: tab, line end, backslash,
    // even the header text. "\\t not a tab" starts with a backslash and a t and must not come back
    // as a tab. The key with a null byte gives its length, 10, because a plain literal would end
    // at the null.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 1},
        {"with space", -1},
        {"tab\there", INT_MAX},
        {"new\nline", INT_MIN},
        {"carriage\rreturn", 0},
        {"back\\slash", 12},
        {"\\t not a tab", 13},
        {"trailing backslash\\", 14},
        {"# mathgames preferences 1", 15},
        {"ünïcødé ✓ 数学 🦊", -2147483647},
        {std::string("nul\0inside", 10), 16},
    };
    {
        // There is no flush in this block: the values reach the file when prefs goes out of scope.
        eng::Preferences prefs(log);
        prefs.open(file);
        for (const auto& [key, value] : cases) prefs.setInt(key, value);
    }
    eng::Preferences fresh(log);
    fresh.open(file);
    for (const auto& [key, value] : cases) {
        EXPECT_TRUE(fresh.has(key)) << key;
        EXPECT_EQ(fresh.getInt(key, 99), value) << key;
    }
    // An equal count shows that no key was split into two entries or merged with another.
    EXPECT_EQ(fresh.entries().size(), cases.size());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferencesTest, FileIsSortedEscapedTextWithHeader) {
    eng::Preferences prefs(log);
    prefs.open(file);
    // Set before "a b" but expected after it: lines and entries are ordered by key, not by time of
    // change or by value.
    prefs.setInt("zebra", 1);
    prefs.setInt("a b\tc\\d", -5);
    prefs.setInt("gone", 3);
    prefs.remove("gone");
    prefs.flush();
    // The value comes first, so the first tab on a line ends it and the rest is the key. A tab
    // within a key is written as \t and a backslash as two; a space stays as it is.
    EXPECT_EQ(readText(file), "# mathgames preferences 1\n-5\ta b\\tc\\\\d\n1\tzebra\n");
    EXPECT_EQ(prefs.entries(), (std::vector<std::pair<std::string, int>>{{"a b\tc\\d", -5}, {"zebra", 1}}));

    // Clearing empties the store but does not delete the file: the header line remains.
    prefs.clear();
    prefs.flush();
    EXPECT_EQ(readText(file), "# mathgames preferences 1\n");
}

TEST_F(PreferencesTest, HandWrittenFileLoads) {
    fs::create_directories(file.parent_path());
    // The lines need not be in key order; entries() sorts them. Nothing after the tab is the empty
    // key, and -2147483648 is the lowest value an int32 holds.
    writeText(file, "# mathgames preferences 1\n-2147483648\tlow\n7\tline\\nbreak\n0\t\n");
    eng::Preferences prefs(log);
    prefs.open(file);
    EXPECT_EQ(prefs.entries(),
              (std::vector<std::pair<std::string, int>>{{"", 0}, {"line\nbreak", 7}, {"low", INT_MIN}}));
    EXPECT_TRUE(log.lines().empty());
}

// Stops a save right before the rename, as if the power went off there.
class CrashBeforeRename : public eng::Preferences {
public:
    using Preferences::Preferences;

protected:
    // Reports success without moving anything, so the temporary file stays in the directory for
    // the test to find.
    bool commit(const fs::path&, const fs::path&) override { return true; }
};

TEST_F(PreferencesTest, CrashBeforeRenameKeepsOldValue) {
    {
        eng::Preferences prefs(log);
        prefs.open(file);
        prefs.setInt("level", 3);
    }
    {
        CrashBeforeRename crashing(log);
        crashing.open(file);
        crashing.setInt("level", 4);
        // The flush has to happen here, while the object is still a CrashBeforeRename. Once the
        // base class destructor runs, a virtual call no longer reaches the override, and a save
        // made there would do the real rename.
        crashing.flush();
    }
    fs::path temp;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with("prefs.tmp-")) temp = entry.path();
    ASSERT_FALSE(temp.empty()) << "the crash should come after the temporary file was written";
    // The new value was completely written to the temporary file, so the old one read below
    // survives only because the rename did not happen.
    EXPECT_NE(readText(temp).find("4\tlevel\n"), std::string::npos);

    eng::Preferences fresh(log);
    fresh.open(file);
    EXPECT_EQ(fresh.getInt("level"), 3);
    fresh.setInt("level", 5);  // the stale temporary file must not get in the way
    fresh.flush();

    eng::Preferences again(log);
    again.open(file);
    EXPECT_EQ(again.getInt("level"), 5);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideWithOneLogLine) {
    // Each text starts with the version 1 header, which marks it as a store, and then breaks one
    // rule of the format. One bad line condemns the whole file: with the duplicate key, not even
    // the first value, 1, is kept. The last line needs its newline too, otherwise "2\tmoo", cut
    // from a longer key, would pass as a key of its own.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"letters for a value", "# mathgames preferences 1\nabc\tstars\n"},
        {"plus sign", "# mathgames preferences 1\n+1\tstars\n"},
        {"space instead of tab", "# mathgames preferences 1\n1 stars\n"},
        {"empty value", "# mathgames preferences 1\n\tstars\n"},
        {"above int32", "# mathgames preferences 1\n2147483648\tstars\n"},
        {"below int32", "# mathgames preferences 1\n-2147483649\tstars\n"},
        {"unknown escape", "# mathgames preferences 1\n1\tst\\qars\n"},
        {"raw tab in key", "# mathgames preferences 1\n1\tst\tars\n"},
        {"blank line", "# mathgames preferences 1\n1\tstars\n\n2\tmoons\n"},
        {"duplicate key", "# mathgames preferences 1\n1\tstars\n2\tstars\n"},
        {"cut short in a value", "# mathgames preferences 1\n1\tstars\n2"},
        {"cut short in a key", "# mathgames preferences 1\n1\tstars\n2\tmoo"},
        {"header without newline", "# mathgames preferences 1"},
        {"a lone carriage return", "# mathgames preferences 1\n1\tst\rars\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // A directory for each case keeps the number of the damaged copy at 1.
        eng::test::TempDir caseDir;
        fs::path prefsFile = caseDir / "prefs";
        writeText(prefsFile, text);
        eng::Log caseLog;
        caseLog.setEcho(false);

        eng::Preferences prefs(caseLog);
        prefs.open(prefsFile);
        EXPECT_TRUE(prefs.entries().empty());
        EXPECT_EQ(caseLog.lines().size(), 1u);
        EXPECT_FALSE(fs::exists(prefsFile));
        // The damaged text is kept byte for byte under the new name, so it can still be recovered
        // by hand.
        EXPECT_EQ(readText(caseDir / "prefs.damaged-1"), text);

        // The move freed the path, so the same object can save there again, and the next open
        // finds a good file and adds no log line.
        prefs.setInt("stars", 9);
        prefs.flush();
        eng::Preferences fresh(caseLog);
        fresh.open(prefsFile);
        EXPECT_EQ(fresh.getInt("stars"), 9);
        EXPECT_EQ(caseLog.lines().size(), 1u);
    }
}

TEST_F(PreferencesTest, EarlierDamagedCopyIsNotOverwritten) {
    fs::create_directories(file.parent_path());
    fs::path first = file;
    // Appends to the file name itself; the / operator would name a file inside a directory called
    // prefs.
    first += ".damaged-1";
    writeText(first, "older damage");
    writeText(file, "# mathgames preferences 1\nnewer damage\n");

    eng::Preferences prefs(log);
    prefs.open(file);
    EXPECT_EQ(readText(first), "older damage");
    // With number 1 taken, the copy goes to the next one, 2.
    fs::path second = file;
    second += ".damaged-2";
    EXPECT_EQ(readText(second), "# mathgames preferences 1\nnewer damage\n");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(PreferencesTest, FileThatIsNotAStoreIsLeftUntouched) {
    // Read nothing, write nothing, say so once: the path may hold somebody's own file.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no header", "1\tstars\n"},
        {"a letter", "Dear diary,\ntoday we did fractions.\n"},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"a newer version", "# mathgames preferences 2\n1\tstars\n"},
        {"a much newer version", "# mathgames preferences 17\nwhatever comes then\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        eng::test::TempDir caseDir;
        fs::path prefsFile = caseDir / "prefs";
        writeText(prefsFile, text);
        eng::Log caseLog;
        caseLog.setEcho(false);
        eng::Preferences prefs(caseLog);
        prefs.open(prefsFile);
        EXPECT_TRUE(prefs.entries().empty());
        // Has to be an ASSERT: the next check reads lines()[0], which does not exist in an empty
        // log.
        ASSERT_EQ(caseLog.lines().size(), 1u);
        EXPECT_NE(caseLog.lines()[0].find("leaving it untouched"), std::string::npos) << caseLog.lines()[0];
        prefs.setInt("stars", 9);
        prefs.flush();
        EXPECT_EQ(prefs.getInt("stars"), 9);
        EXPECT_EQ(readText(prefsFile), text);
        // One directory entry means that the flush left neither a temporary file nor a damaged
        // copy beside the original.
        EXPECT_EQ(std::distance(fs::directory_iterator(caseDir.path()), fs::directory_iterator()), 1);
        EXPECT_EQ(caseLog.lines().size(), 1u);
    }
    eng::test::TempDir newer;
    writeText(newer / "prefs", "# mathgames preferences 2\n");
    eng::Preferences prefs(log);
    prefs.open(newer / "prefs");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"preferences: " + (newer / "prefs").string() +
                                                    " was written by a newer version of the app (format 2); "
                                                    "leaving it untouched and keeping values in memory for "
                                                    "this run"});
}

TEST_F(PreferencesTest, WhatIsNotARegularFileIsNeverReadOrMoved) {
    // Here the store's own path is a directory, with a file in it that must survive.
    fs::create_directories(file);
    writeText(file / "photo.jpg", "a child's photo");
    fs::path fifo = dir / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // /dev/zero never ends and a FIFO without a writer blocks: both must return at once.
    for (const fs::path& path : {file, fifo, fs::path("/dev/zero"), fs::path("/dev/null")}) {
        SCOPED_TRACE(path.string());
        eng::Log caseLog;
        caseLog.setEcho(false);
        eng::Preferences prefs(caseLog);
        prefs.open(path);
        prefs.setInt("stars", 2);
        EXPECT_EQ(prefs.getInt("stars"), 2);
        ASSERT_EQ(caseLog.lines().size(), 1u);
        EXPECT_NE(caseLog.lines()[0].find(", not a file; leaving it untouched"), std::string::npos)
            << caseLog.lines()[0];
    }
    // Checked after the loop, when each store has also been closed with a change pending: closing
    // must leave these paths alone just as opening does.
    EXPECT_EQ(readText(file / "photo.jpg"), "a child's photo");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_FALSE(fs::exists(dir / "data" / "prefs.damaged-1"));
}

TEST_F(PreferencesTest, HugeFileIsLeftUntouched) {
    fs::create_directories(file.parent_path());
    // The header is right, so only the size can turn this file away: 2u << 20 is 2097152 bytes,
    // twice the limit named in the message.
    std::string huge = "# mathgames preferences 1\n" + std::string(2u << 20, 'x');
    writeText(file, huge);
    eng::Preferences prefs(log);
    prefs.open(file);
    prefs.setInt("stars", 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("is too large: more than 1 MiB"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(fs::file_size(file), huge.size());
}

TEST_F(PreferencesTest, ReadErrorLeavesTheFileAloneAndKeepsValuesInMemory) {
    fs::create_directories(file.parent_path());
    const std::string text = "# mathgames preferences 1\n3\tstars\n";
    writeText(file, text);
    // Too many open files: the next descriptor is beyond the limit for the length of open().
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    // dup returns the lowest free descriptor, so all those below it are in use. If 0 to 4 are
    // open, next is 5, and a limit of 5 allows only 0 to 4: any further open fails with "Too many
    // open files".
    int next = dup(0);
    ASSERT_GE(next, 0);
    close(next);
    rlimit low = old;
    low.rlim_cur = rlim_t(next);
    eng::Preferences prefs(log);
    // Made before the limit: the sanitizers' own checks need a descriptor when an object is first seen.
    auto storage = std::make_unique<eng::PreferencesFile>(log, file);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    prefs.open(std::move(storage));
    // Put back before any check, since readText below needs a descriptor too. Nothing between the
    // two setrlimit calls can leave the test early, so the low limit does not reach later tests.
    setrlimit(RLIMIT_NOFILE, &old);
    prefs.setInt("stars", 4);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("cannot be read (Too many open files); leaving it untouched"),
              std::string::npos)
        << log.lines()[0];
    EXPECT_EQ(readText(file), text);
}

TEST_F(PreferencesTest, WindowsLineEndsReadAsPlainOnes) {
    fs::create_directories(file.parent_path());
    // A carriage return right before the newline belongs to the line end and not to the key; a
    // lone one inside a key counts as damage, as the table of damaged files shows.
    writeText(file, "# mathgames preferences 1\r\n3\tstars\r\n-1\tmoons\r\n");
    eng::Preferences prefs(log);
    prefs.open(file);
    EXPECT_EQ(prefs.entries(), (std::vector<std::pair<std::string, int>>{{"moons", -1}, {"stars", 3}}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferencesTest, EmptyFileIsAnEmptyStore) {
    fs::create_directories(file.parent_path());
    // A file of no bytes has no header either, yet it counts as a new store and not as a foreign
    // file, so the flush may write to it.
    writeText(file, "");
    eng::Preferences prefs(log);
    prefs.open(file);
    prefs.setInt("stars", 1);
    prefs.flush();
    EXPECT_EQ(readText(file), "# mathgames preferences 1\n1\tstars\n");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferencesTest, ChangesReachTheFileOnlyWhenFlushedAndOnClose) {
    {
        eng::Preferences prefs(log);
        prefs.open(file);
        // A hundred changes to one key become a single line with the last value, 99.
        for (int i = 0; i < 100; ++i) prefs.setInt("stars", i);
        prefs.setInt("moons", 1);
        EXPECT_FALSE(fs::exists(file)) << "nothing is written before the end of the frame";
        prefs.flush();
        EXPECT_EQ(readText(file), "# mathgames preferences 1\n1\tmoons\n99\tstars\n");
        prefs.setInt("suns", 2);
    }
    EXPECT_EQ(readText(file), "# mathgames preferences 1\n1\tmoons\n99\tstars\n2\tsuns\n")
        << "closing the store writes the last frame's changes";

    eng::Preferences prefs(log);
    prefs.open(file);
    prefs.setInt("comets", 3);
    // Opening another path first writes the pending change to the old file, then starts from the
    // new store's contents, so "comets" is not carried over.
    prefs.open(dir / "other");
    EXPECT_EQ(readText(file), "# mathgames preferences 1\n3\tcomets\n1\tmoons\n99\tstars\n2\tsuns\n")
        << "so does opening another";
    EXPECT_FALSE(prefs.has("comets"));
}

// Two copies of the app on one store, taking turns: each write keeps what the other stored meanwhile and
// changes only what this copy changed.
TEST_F(PreferencesTest, TwoCopiesKeepEachOthersValues) {
    // Two objects in one process stand for the two copies; each has its own values in memory and
    // its own record of what it changed.
    eng::Preferences first(log), second(log);
    first.open(file);
    second.open(file);
    first.setInt("shared", 1);
    first.setInt("first", 1);
    first.flush();
    second.setInt("second", 2);
    second.flush();
    EXPECT_EQ(second.getInt("first"), 1) << "a write takes in what the other copy stored";
    first.remove("shared");
    first.flush();
    // By now second holds "shared" in memory, taken in at its first write, while first has removed
    // it from the file. The write below must not bring it back, as second itself never changed
    // that key.
    second.setInt("second", 3);
    second.flush();

    eng::Preferences fresh(log);
    fresh.open(file);
    EXPECT_EQ(fresh.entries(), (std::vector<std::pair<std::string, int>>{{"first", 1}, {"second", 3}}));

    second.clear();  // a reset empties the store for every copy
    second.setInt("after", 4);
    second.flush();
    // In memory, first still has values from before the reset. Only "first", which it sets here,
    // may go into the file next to "after"; the old "second" must stay gone.
    first.setInt("first", 5);
    first.flush();
    fresh.open(file);
    EXPECT_EQ(fresh.entries(), (std::vector<std::pair<std::string, int>>{{"after", 4}, {"first", 5}}));
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
}

// Another copy that keeps the store locked (stopped in the middle of a write) holds up the changes, which
// go out with a later frame's write; nothing is lost and nothing is reported.
TEST_F(PreferencesTest, ChangesWaitWhileAnotherCopyHoldsTheStore) {
    fs::create_directories(file.parent_path());
    eng::Preferences prefs(log);
    prefs.open(file);
    // The lock is taken on the store's directory, not on the file, which does not exist yet. flock
    // locks belong to an open file description, so this separate open() conflicts with the store's
    // lock even within one process.
    int held = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    prefs.setInt("stars", 1);
    prefs.flush();
    EXPECT_FALSE(fs::exists(file));
    // Closing the only descriptor releases the lock. The next flush then writes both the change
    // that waited and the new one.
    close(held);
    prefs.setInt("moons", 2);
    prefs.flush();
    EXPECT_EQ(readText(file), "# mathgames preferences 1\n2\tmoons\n1\tstars\n");
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
}

// Two processes writing at once, a frame's write after every change: not one value of either is lost.
TEST_F(PreferencesTest, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int kChanges = 300;
    fs::create_directories(dir / "data" / "prefs.tmp");  // in the way of a fixed temporary name
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            eng::Log quiet;
            quiet.setEcho(false);
            eng::Preferences prefs(quiet);
            prefs.open(file);
            for (int i = 0; i < kChanges; ++i) {
                // Every change has a key of its own, so a lost write shows as a missing key; the
                // "last" key is overwritten each time and shows whether an older value came back
                // over a newer one.
                prefs.setInt("w" + std::to_string(w) + "." + std::to_string(i), i);
                prefs.setInt("last" + std::to_string(w), i);
                prefs.flush();
            }
            // Leaves without running destructors. A normal return would take the child through the
            // rest of the test and remove the temporary directory that the other writer and the
            // parent still use.
            _exit(quiet.lines().empty() ? 0 : 1);
        }
    }
    for (pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed or logged a line";
    }
    eng::Preferences fresh(log);
    fresh.open(file);
    // Two writers with 300 numbered keys each and one "last" key each make 602 entries.
    EXPECT_EQ(fresh.entries().size(), size_t(2 * kChanges + 2));
    for (int w = 0; w < 2; ++w) {
        // The default is -1 because 0 is a real value here: a missing "w0.0" must not pass for the
        // stored 0.
        EXPECT_EQ(fresh.getInt("last" + std::to_string(w), -1), kChanges - 1);
        for (int i = 0; i < kChanges; ++i)
            ASSERT_EQ(fresh.getInt("w" + std::to_string(w) + "." + std::to_string(i), -1), i)
                << w << "." << i;
    }
}

// --prefs naming a link: the file it points to is the store, and the link stays a link.
TEST_F(PreferencesTest, LinkedStoreWritesThroughToItsTarget) {
    fs::create_directories(dir / "real");
    struct Case {
        const char* name;
        fs::path target;  // as the link holds it
        bool targetExists;
    };
    // A relative target is resolved from the directory that holds the link, so "real/b" is found
    // under dir. The dangling link's file is missing but its directory exists, so the first save
    // can create it. "d-link" leads on to real/d, and a save has to follow both steps.
    const Case cases[] = {
        {"absolute link", dir / "real" / "a", true},
        {"relative link", "real/b", true},
        {"dangling link", dir / "real" / "c", false},
        {"link to a link", "d-link", true},
    };
    writeText(dir / "real" / "a", "# mathgames preferences 1\n1\tstars\n");
    writeText(dir / "real" / "b", "# mathgames preferences 1\n1\tstars\n");
    writeText(dir / "real" / "d", "# mathgames preferences 1\n1\tstars\n");
    fs::create_symlink("real/d", dir / "d-link");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path link = dir / (std::string(c.name) + ".prefs");
        fs::create_symlink(c.target, link);
        eng::Preferences prefs(log);
        prefs.open(link);
        EXPECT_EQ(prefs.getInt("stars"), c.targetExists ? 1 : 0);
        prefs.setInt("stars", 7);
        prefs.flush();
        // A rename onto the link's own path would replace the link with a regular file, so the
        // store has to find the target first and replace that.
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), c.target);
        EXPECT_EQ(readText(link), "# mathgames preferences 1\n7\tstars\n");
    }
    EXPECT_EQ(readText(dir / "real" / "d"), "# mathgames preferences 1\n7\tstars\n");
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
}

TEST_F(PreferencesTest, TemporaryFilesOfKilledWritersAreRemovedOnOpen) {
    fs::create_directories(file.parent_path());
    // A leftover is "prefs.tmp-" and exactly six characters. "a1B2c3" fits; "a1B2c3d", with seven,
    // does not.
    const std::vector<std::string> leftovers = {"prefs.tmp-a1B2c3", "prefs.tmp-XXXXXX"};
    // Not the store's temporary files: another file's, a longer name, a directory.
    const std::vector<std::string> others = {"other.tmp-a1B2c3", "prefs.tmp-a1B2c3d", "prefs.tmp"};
    for (const auto& name : leftovers) writeText(dir / "data" / name, "4\tlevel\n");
    for (const auto& name : others) writeText(dir / "data" / name, "keep");
    // "dir123" has six characters too, so the name alone would match; it is kept because it is a
    // directory.
    fs::create_directory(dir / "data" / "prefs.tmp-dir123");
    eng::Preferences prefs(log);
    prefs.open(file);
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(dir / "data" / name)) << name;
    for (const auto& name : others) EXPECT_EQ(readText(dir / "data" / name), "keep") << name;
    EXPECT_TRUE(fs::is_directory(dir / "data" / "prefs.tmp-dir123"));
}

TEST_F(PreferencesTest, UnwritableDirectoryKeepsValuesInMemoryWithOneLogLine) {
    // A regular file in the middle of the path stops even root, whom missing write permission
    // would not.
    writeText(dir / "blocker", "a regular file, so nothing can be created under it");
    eng::Preferences prefs(log);
    prefs.open(dir / "blocker" / "mathgames" / "prefs");
    EXPECT_TRUE(log.lines().empty()) << "a store that does not exist yet is no fault";

    // Each of the three flushes fails, and so does the one after the loop, but only the first may
    // log. The values stay usable in memory throughout, removal included.
    for (int frame = 0; frame < 3; ++frame) {
        prefs.setInt("stars", frame);
        prefs.setInt("moons", 2);
        prefs.flush();
    }
    prefs.remove("stars");
    prefs.setInt("suns", 3);
    prefs.flush();
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(prefs.entries(), (std::vector<std::pair<std::string, int>>{{"moons", 2}, {"suns", 3}}));
}

// A writer killed outright (kill -9, a battery pulled) at random moments of a run that writes many values:
// the store it leaves is always one whole state, one of those it wrote, and reopens without a word.
// Also a scratch store, written without the syncs: a kill leaves it whole all the same.
TEST_F(PreferencesTest, KilledWriterAlwaysLeavesOneWholeState) {
    constexpr int kKeys = 5;
    // Seeded differently on each run, so that the kills land at new moments.
    std::mt19937 pick(std::random_device{}());
    for (const eng::Sync sync : {eng::Sync::ToDisk, eng::Sync::ProcessOnly}) {
        // Hides the fixture's file: each sync mode gets its own store, which all 12 rounds go on
        // using.
        const fs::path file = dir / (sync == eng::Sync::ToDisk ? "synced" : "scratch") / "prefs";
        for (int round = 0; round < 12; ++round) {
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // Writes round after round, going on where the last writer stopped: key k holds the number of
                // the round that last reached it (0 before any).
                eng::Log quiet;
                quiet.setEcho(false);
                eng::Preferences prefs(quiet);
                prefs.open(file, sync);
                // With k0 and k1 at 7 and the rest at 6, n is 7 and the search stops at k = 2, the
                // next key to write. If all five are equal, a new round starts: a new store reads
                // as all 0 and begins with n = 1, k = 0.
                int n = prefs.getInt("k0"), k = 0;
                while (k < kKeys && prefs.getInt("k" + std::to_string(k)) == n) ++k;
                if (k == kKeys) ++n, k = 0;
                for (;; ++n, k = 0)
                    for (; k < kKeys; ++k) {
                        prefs.setInt("k" + std::to_string(k), n);
                        prefs.flush();  // one frame a change, the most often a store is written
                    }
            }
            // Between 2 and 40 milliseconds, given in microseconds.
            usleep(useconds_t(std::uniform_int_distribution<int>(2'000, 40'000)(pick)));
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";

            // Opening comes before the directory check because open() is what clears away a killed
            // writer's temporary file.
            eng::Preferences fresh(log);
            fresh.open(file);
            ASSERT_TRUE(log.lines().empty()) << log.lines()[0];
            std::error_code none;  // a writer killed before its first save made no directory
            for (const auto& entry : fs::directory_iterator(file.parent_path(), none))
                EXPECT_EQ(entry.path().filename(), "prefs") << "left behind by the killed writer";
            // One whole state: the first keys hold round n, the others round n - 1.
            const int n = fresh.getInt("k0");
            // Counts the keys that had reached round n. Values 7 7 6 6 6 pass with k = 2, while a
            // 5 or a later 7 would mean a mixed or lost state. A store that was never written
            // reads as all 0 and passes as well.
            int k = 0;
            while (k < kKeys && fresh.getInt("k" + std::to_string(k)) == n) ++k;
            for (; k < kKeys; ++k)
                EXPECT_EQ(fresh.getInt("k" + std::to_string(k)), n - 1) << "round " << round << ": k" << k;
        }
        eng::Preferences last(log);
        last.open(file);
        // Without this the test could pass on stores that stayed empty because every writer was
        // killed too early.
        EXPECT_GT(last.getInt("k0"), 1) << "the writers should have got through some rounds";
    }
}

TEST(PreferencesPath, FollowsXdgDataHome) {
    eng::test::ScopedEnv home("HOME", "/home/pupil");
    // Only an absolute XDG_DATA_HOME is used. An empty, relative or unset one falls back to
    // .local/share under HOME; nullptr makes ScopedEnv unset the variable.
    const std::vector<std::pair<const char*, fs::path>> cases = {
        {"/data", "/data/mathgames/prefs"},
        {"", "/home/pupil/.local/share/mathgames/prefs"},
        {"relative/dir", "/home/pupil/.local/share/mathgames/prefs"},
        {nullptr, "/home/pupil/.local/share/mathgames/prefs"},
    };
    for (const auto& [xdg, expected] : cases) {
        // Lives for one pass of the loop, so the variable is back to its old value before the next
        // case sets it.
        eng::test::ScopedEnv data("XDG_DATA_HOME", xdg);
        EXPECT_EQ(eng::Preferences::defaultPath(), expected) << (xdg ? xdg : "(unset)");
    }
}

}  // namespace
