/*
 * Checks that Preferences keeps integers by key in a small text file without losing a good store
 * or harming a file that is not one. A test opens a store on a path, changes values, each change
 * being saved at once, and then reads the file or opens a second store on it. A save writes a
 * temporary file and renames it over the target in commit, which two subclasses override to stop
 * or interleave it. Damaged stores are moved aside, foreign or unreadable files stay put, and a
 * Log shows how often that was reported.
 */
#include "platform/services/preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <random>
#include <utility>

#include "platform/services/log.h"
#include "tests/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::test::readText;
using eng::test::writeText;

// The data directory does not exist at first, so tests that save without creating it also cover
// its creation. dir must be declared before file, whose initial value is built from it.
class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { log.setEcho(false); }

    eng::test::TempDir dir;
    fs::path file = dir / "data" / "prefs";
    eng::Log log;
};

TEST_F(PreferencesTest, OddKeysAndValuesReadBackExactly) {
    // Each key is awkward for a format of lines and tabs. A backslash followed by t must not come
    // back as a tab, so the backslash itself needs escaping. The nul key gives its length, 3 + 1 +
    // 6 = 10, or it would end at the nul.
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
    EXPECT_EQ(fresh.entries().size(), cases.size());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferencesTest, FileIsSortedEscapedTextWithHeader) {
    eng::Preferences prefs(log);
    prefs.open(file);
    prefs.setInt("zebra", 1);
    prefs.setInt("a b\tc\\d", -5);
    prefs.setInt("gone", 3);
    prefs.remove("gone");
    // Value, tab, key, in the order of the keys rather than of the calls. The tab and the
    // backslash in the first key are escaped while its space is not, and the file is already
    // complete although prefs is still open.
    EXPECT_EQ(readText(file), "# mathgames preferences 1\n-5\ta b\\tc\\\\d\n1\tzebra\n");
    EXPECT_EQ(prefs.entries(), (std::vector<std::pair<std::string, int>>{{"a b\tc\\d", -5}, {"zebra", 1}}));

    prefs.clear();
    EXPECT_EQ(readText(file), "# mathgames preferences 1\n");
}

TEST_F(PreferencesTest, HandWrittenFileLoads) {
    fs::create_directories(file.parent_path());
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
    // Reports success without renaming, so the target keeps its old content and the temporary file
    // stays behind.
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
    }
    fs::path temp;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with("prefs.tmp-")) temp = entry.path();
    ASSERT_FALSE(temp.empty()) << "the crash should come after the temporary file was written";
    // The new value did reach the temporary file, so the 3 read below is there only because the
    // rename never came.
    EXPECT_NE(readText(temp).find("4\tlevel\n"), std::string::npos);

    eng::Preferences fresh(log);
    fresh.open(file);
    EXPECT_EQ(fresh.getInt("level"), 3);
    fresh.setInt("level", 5);  // the stale temporary file must not get in the way

    eng::Preferences again(log);
    again.open(file);
    EXPECT_EQ(again.getInt("level"), 5);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideWithOneLogLine) {
    // All begin with the format 1 header, so each counts as a store that went wrong, not as
    // somebody else's file. The two large numbers lie one step outside -2147483648 to 2147483647.
    // A missing final newline means a file cut short: "moo" could be a key but must not be taken
    // for one.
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
        eng::test::TempDir caseDir;
        fs::path prefsFile = caseDir / "prefs";
        writeText(prefsFile, text);
        eng::Log caseLog;
        caseLog.setEcho(false);

        eng::Preferences prefs(caseLog);
        prefs.open(prefsFile);
        // One bad line spoils the whole file: the good stars line before a blank or cut line is
        // not kept either.
        EXPECT_TRUE(prefs.entries().empty());
        EXPECT_EQ(caseLog.lines().size(), 1u);
        EXPECT_FALSE(fs::exists(prefsFile));
        EXPECT_EQ(readText(caseDir / "prefs.damaged-1"), text);

        // With the damaged file out of the way, saving works again at the same path, and neither
        // this save nor the reopening adds a log line.
        prefs.setInt("stars", 9);
        eng::Preferences fresh(caseLog);
        fresh.open(prefsFile);
        EXPECT_EQ(fresh.getInt("stars"), 9);
        EXPECT_EQ(caseLog.lines().size(), 1u);
    }
}

TEST_F(PreferencesTest, EarlierDamagedCopyIsNotOverwritten) {
    fs::create_directories(file.parent_path());
    fs::path first = file;
    first += ".damaged-1";
    writeText(first, "older damage");
    writeText(file, "# mathgames preferences 1\nnewer damage\n");

    eng::Preferences prefs(log);
    prefs.open(file);
    EXPECT_EQ(readText(first), "older damage");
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
        ASSERT_EQ(caseLog.lines().size(), 1u);
        EXPECT_NE(caseLog.lines()[0].find("leaving it untouched"), std::string::npos) << caseLog.lines()[0];
        prefs.setInt("stars", 9);
        // The value lives in memory only; the next two checks show that neither the file nor its
        // directory was written to.
        EXPECT_EQ(prefs.getInt("stars"), 9);
        EXPECT_EQ(readText(prefsFile), text);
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
        // A save here would rename a new file over the path and so replace the FIFO.
        prefs.setInt("stars", 2);
        EXPECT_EQ(prefs.getInt("stars"), 2);
        ASSERT_EQ(caseLog.lines().size(), 1u);
        EXPECT_NE(caseLog.lines()[0].find(", not a file; leaving it untouched"), std::string::npos)
            << caseLog.lines()[0];
    }
    EXPECT_EQ(readText(file / "photo.jpg"), "a child's photo");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_FALSE(fs::exists(dir / "data" / "prefs.damaged-1"));
}

TEST_F(PreferencesTest, HugeFileIsLeftUntouched) {
    fs::create_directories(file.parent_path());
    // 2u << 20 is 2 MiB, twice the limit. The header is right and the rest is not a valid line, so
    // without the size check the file would be moved aside as damaged.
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
    // dup returns the lowest free descriptor, and RLIMIT_NOFILE is one above the highest allowed.
    // If next is 5, a limit of 5 allows 0 to 4, all in use, so the next open fails while those
    // already open go on working.
    int next = dup(0);
    ASSERT_GE(next, 0);
    close(next);
    rlimit low = old;
    low.rlim_cur = rlim_t(next);
    eng::Preferences prefs(log);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    prefs.open(file);
    // Restored before the checks, as reading the file needs a descriptor. setInt could therefore
    // write now, and must refrain because the old values were never read.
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
    // A carriage return belongs to the line end only right before the newline; the lone one in the
    // damaged cases spoils a file.
    writeText(file, "# mathgames preferences 1\r\n3\tstars\r\n-1\tmoons\r\n");
    eng::Preferences prefs(log);
    prefs.open(file);
    EXPECT_EQ(prefs.entries(), (std::vector<std::pair<std::string, int>>{{"moons", -1}, {"stars", 3}}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferencesTest, EmptyFileIsAnEmptyStore) {
    fs::create_directories(file.parent_path());
    // Zero bytes are taken as a store without values, not as a file lacking its header; the first
    // save adds the header.
    writeText(file, "");
    eng::Preferences prefs(log);
    prefs.open(file);
    prefs.setInt("stars", 1);
    EXPECT_EQ(readText(file), "# mathgames preferences 1\n1\tstars\n");
    EXPECT_TRUE(log.lines().empty());
}

// Saves another store of the same file in the middle of its own save, as a second process would.
class SavesMeanwhile : public eng::Preferences {
public:
    using Preferences::Preferences;
    eng::Preferences* other = nullptr;

protected:
    bool commit(const fs::path& temp, const fs::path& target) override {
        // Runs after our temporary file is written and before it is renamed. exchange clears other
        // first, so the extra save happens once and later commits are plain.
        if (eng::Preferences* o = std::exchange(other, nullptr)) o->setInt("theirs", 2);
        return Preferences::commit(temp, target);
    }
};

TEST_F(PreferencesTest, TwoWritersNeverShareATemporaryFile) {
    fs::create_directories(file.parent_path());
    fs::create_directories(dir / "data" / "prefs.tmp");  // in the way of a fixed temporary name
    eng::Preferences theirs(log);
    theirs.open(file);
    SavesMeanwhile ours(log);
    ours.open(file);
    ours.other = &theirs;
    // Our temporary file holds ours = 1, then theirs saves and renames its own file, then ours is
    // renamed over it. Nothing is merged: the last rename wins and theirs = 2 is gone.
    ours.setInt("ours", 1);
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    eng::Preferences fresh(log);
    fresh.open(file);
    EXPECT_EQ(fresh.entries(), (std::vector<std::pair<std::string, int>>{{"ours", 1}}));  // the last save
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferencesTest, UnwritableDirectoryKeepsValuesInMemoryWithOneLogLine) {
    writeText(dir / "blocker", "a regular file, so nothing can be created under it");
    eng::Preferences prefs(log);
    prefs.open(dir / "blocker" / "mathgames" / "prefs");
    EXPECT_TRUE(log.lines().empty()) << "a store that does not exist yet is no fault";

    // The first save fails and is logged; the three changes after it add no further line, and all
    // of them still take effect in memory.
    prefs.setInt("stars", 1);
    prefs.setInt("moons", 2);
    prefs.remove("stars");
    prefs.setInt("suns", 3);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(prefs.entries(), (std::vector<std::pair<std::string, int>>{{"moons", 2}, {"suns", 3}}));
}

// A writer killed outright (kill -9, a battery pulled) at random moments of a run that writes many values:
// the store it leaves is always one whole state, one of those it wrote, and reopens without a word.
TEST_F(PreferencesTest, KilledWriterAlwaysLeavesOneWholeState) {
    constexpr int kKeys = 5;
    std::mt19937 pick(std::random_device{}());
    for (int round = 0; round < 12; ++round) {
        // The child never leaves the loop below, so it cannot return into the test framework;
        // SIGKILL ends it without any cleanup.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Writes round after round, going on where the last writer stopped: key k holds the number of the
            // round that last reached it (0 before any).
            eng::Log quiet;
            quiet.setEcho(false);
            eng::Preferences prefs(quiet);
            prefs.open(file);
            // Finds the place to resume. With k0 = 4, k1 = 4 and k2 = 3 the last writer stopped in
            // round 4, so n is 4 and k becomes 2. If all five are equal the round was complete and
            // the next one starts at k0.
            int n = prefs.getInt("k0"), k = 0;
            while (k < kKeys && prefs.getInt("k" + std::to_string(k)) == n) ++k;
            if (k == kKeys) ++n, k = 0;
            for (;; ++n, k = 0)
                for (; k < kKeys; ++k) prefs.setInt("k" + std::to_string(k), n);
        }
        usleep(useconds_t(std::uniform_int_distribution<int>(2'000, 40'000)(pick)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";

        eng::Preferences fresh(log);
        fresh.open(file);
        ASSERT_TRUE(log.lines().empty()) << log.lines()[0];
        // One whole state: the first keys hold round n, the others round n - 1.
        const int n = fresh.getInt("k0");
        int k = 0;
        while (k < kKeys && fresh.getInt("k" + std::to_string(k)) == n) ++k;
        // With k0 to k2 at 7, k3 and k4 must be 6; any other mix would be a state no writer saved.
        for (; k < kKeys; ++k)
            EXPECT_EQ(fresh.getInt("k" + std::to_string(k)), n - 1) << "round " << round << ": k" << k;
    }
    eng::Preferences last(log);
    last.open(file);
    // Needed because a store that was never written reads as 0 for each key and would pass every
    // round above.
    EXPECT_GT(last.getInt("k0"), 1) << "the writers should have got through some rounds";
}

TEST(PreferencesPath, FollowsXdgDataHome) {
    eng::test::ScopedEnv home("HOME", "/home/pupil");
    // Only an absolute XDG_DATA_HOME is used; an empty, relative or unset one, given as nullptr,
    // falls back to .local/share under HOME.
    const std::vector<std::pair<const char*, fs::path>> cases = {
        {"/data", "/data/mathgames/prefs"},
        {"", "/home/pupil/.local/share/mathgames/prefs"},
        {"relative/dir", "/home/pupil/.local/share/mathgames/prefs"},
        {nullptr, "/home/pupil/.local/share/mathgames/prefs"},
    };
    for (const auto& [xdg, expected] : cases) {
        eng::test::ScopedEnv data("XDG_DATA_HOME", xdg);
        EXPECT_EQ(eng::Preferences::defaultPath(), expected) << (xdg ? xdg : "(unset)");
    }
}

}  // namespace
