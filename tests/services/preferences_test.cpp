#include "platform/services/preferences.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/services/log.h"
#include "tests/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::test::readText;
using eng::test::writeText;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { log.setEcho(false); }

    eng::test::TempDir dir;
    fs::path file = dir / "data" / "prefs";
    eng::Log log;
};

TEST_F(PreferencesTest, OddKeysAndValuesReadBackExactly) {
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
    fs::path temp = file;
    temp += ".tmp";
    ASSERT_TRUE(fs::exists(temp)) << "the crash should come after the temporary file was written";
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
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"no header", "1\tstars\n"},
        {"wrong header", "# mathgames preferences 2\n1\tstars\n"},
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
        EXPECT_EQ(caseLog.lines().size(), 1u);
        EXPECT_FALSE(fs::exists(prefsFile));
        EXPECT_EQ(readText(caseDir / "prefs.damaged-1"), text);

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
    writeText(file, "newer damage");

    eng::Preferences prefs(log);
    prefs.open(file);
    EXPECT_EQ(readText(first), "older damage");
    fs::path second = file;
    second += ".damaged-2";
    EXPECT_EQ(readText(second), "newer damage");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(PreferencesTest, UnreadableFileIsMovedAsideWithOneLogLine) {
    fs::create_directories(file);  // a directory where the file should be cannot be read as one
    eng::Preferences prefs(log);
    prefs.open(file);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(fs::exists(file));
    prefs.setInt("stars", 2);
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(PreferencesTest, UnwritableDirectoryKeepsValuesInMemoryWithOneLogLine) {
    writeText(dir / "blocker", "a regular file, so nothing can be created under it");
    eng::Preferences prefs(log);
    prefs.open(dir / "blocker" / "mathgames" / "prefs");
    EXPECT_TRUE(log.lines().empty()) << "a store that does not exist yet is no fault";

    prefs.setInt("stars", 1);
    prefs.setInt("moons", 2);
    prefs.remove("stars");
    prefs.setInt("suns", 3);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(prefs.entries(), (std::vector<std::pair<std::string, int>>{{"moons", 2}, {"suns", 3}}));
}

TEST(PreferencesPath, FollowsXdgDataHome) {
    eng::test::ScopedEnv home("HOME", "/home/pupil");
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
