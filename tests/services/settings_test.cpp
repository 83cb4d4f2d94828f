/*
 * Checks how settings load from a file and where the default file lives. Most tests write a small
 * file into a temporary directory, load it with a log whose echo is off, then compare two results:
 * the website that came out and the lines the log kept. Whenever no usable value is read, the
 * website expected is eng::kDefaultWebsite. The path test touches no file and works through
 * environment variables alone.
 */
#include "platform/services/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/services/log.h"
#include "tests/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct SettingsCase {
    const char* name;
    std::string text;
    std::string website;
    std::size_t logLines;
};

TEST(Settings, ReadsWebsiteAndReportsEachLineItDoesNotKnow) {
    const std::vector<SettingsCase> cases = {
        {"plain", "website = https://school.example/maths\n", "https://school.example/maths", 0},
        {"no spaces, CRLF, no final newline", "website=https://a.example/x?y=1\r", "https://a.example/x?y=1",
         0},
        {"comments and blanks", "# our school\n\n   \n  # website = https://not.this\n", eng::kDefaultWebsite,
         0},
        {"last one wins", "website = https://one.example\nwebsite = https://two.example\n",
         "https://two.example", 0},
        {"unknown keys", "colour = red\nwebsite = https://b.example\nsound=off\n", "https://b.example", 2},
        {"no equals sign", "website https://c.example\n", eng::kDefaultWebsite, 1},
        {"empty value", "website =\n", eng::kDefaultWebsite, 1},
    };
    // The directory and log are new in each pass, so logLines is an exact count for that case:
    // "unknown keys" gives 2, one for colour and one for sound.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::test::TempDir dir;
        eng::test::writeText(dir / "settings.ini", c.text);
        eng::Log log;
        log.setEcho(false);
        eng::Settings settings = eng::Settings::load(log, dir / "settings.ini");
        EXPECT_EQ(settings.website, c.website);
        EXPECT_EQ(log.lines().size(), c.logLines);
    }
}

TEST(Settings, UnknownKeyLineNamesFileLineAndKey) {
    eng::test::TempDir dir;
    eng::test::writeText(dir / "settings.ini", "# comment\ncolour = red\n");
    eng::Log log;
    log.setEcho(false);
    eng::Settings::load(log, dir / "settings.ini");
    EXPECT_TRUE(log.contains("settings: " + (dir / "settings.ini").string() + ":2: unknown key 'colour'"));
}

TEST(Settings, MissingFileIsSilentButUnreadableIsNot) {
    eng::test::TempDir dir;
    eng::test::writeText(dir / "blocker", "");
    eng::Log log;
    log.setEcho(false);
    EXPECT_EQ(eng::Settings::load(log, dir / "absent.ini").website, eng::kDefaultWebsite);
    // The parent here is a regular file, so the lookup fails differently from a plain absent name,
    // yet it must count as missing too.
    EXPECT_EQ(eng::Settings::load(log, dir / "blocker" / "settings.ini").website, eng::kDefaultWebsite);
    EXPECT_TRUE(log.lines().empty());

    // Something does exist at this path, so the load has to speak up. The log was empty until now,
    // so the one line comes from this load.
    fs::create_directory(dir / "folder.ini");
    EXPECT_EQ(eng::Settings::load(log, dir / "folder.ini").website, eng::kDefaultWebsite);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(Settings, PipesDevicesAndHugeFilesAreNotRead) {
    eng::test::TempDir dir;
    // Nobody writes to this pipe, so a loader that opened it in the ordinary blocking way would
    // hang the test.
    ASSERT_EQ(mkfifo((dir / "fifo.ini").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.ini");  // a settings file pointing at a device
    // The website line is valid and comes first, followed by 2 MiB of filler. Expecting the
    // default shows that an oversized file is refused whole, not read up to the limit.
    eng::test::writeText(dir / "huge.ini", "website = https://x.example\n" + std::string(2u << 20, '#'));
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"fifo.ini", "(a named pipe, not a file)"},
        {"zero.ini", "(a device, not a file)"},
        {"huge.ini", "(too large: more than 1 MiB)"},
    };
    for (const auto& [name, why] : cases) {
        eng::Log log;
        log.setEcho(false);
        EXPECT_EQ(eng::Settings::load(log, dir / name).website, eng::kDefaultWebsite) << name;
        EXPECT_EQ(log.lines(),
                  std::vector<std::string>{"settings: cannot read " + (dir / name).string() + " " + why});
    }
}

TEST(Settings, UnknownKeyIsShownCutAndEscaped) {
    eng::test::TempDir dir;
    // The hex escape ends at "l", which is no hex digit, so the key is "co", byte 1, "lour". The
    // second key has 500 letters, of which the message keeps 40 and adds dots.
    eng::test::writeText(dir / "settings.ini",
                         std::string("co\x01lour = red\n") + std::string(500, 'k') + "=1\n");
    eng::Log log;
    log.setEcho(false);
    eng::Settings::load(log, dir / "settings.ini");
    std::string where = "settings: " + (dir / "settings.ini").string();
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{where + ":1: unknown key 'co\\x01lour'",
                                        where + ":2: unknown key '" + std::string(40, 'k') + "...'"}));
}

TEST(SettingsPath, FollowsXdgConfigHome) {
    // HOME is fixed so the fallback path is the same on any machine. An empty, relative or unset
    // XDG_CONFIG_HOME falls back to it; a null value makes ScopedEnv unset the variable.
    eng::test::ScopedEnv home("HOME", "/home/pupil");
    const std::vector<std::pair<const char*, fs::path>> cases = {
        {"/etc/pupil", "/etc/pupil/mathgames/settings.ini"},
        {"", "/home/pupil/.config/mathgames/settings.ini"},
        {"relative", "/home/pupil/.config/mathgames/settings.ini"},
        {nullptr, "/home/pupil/.config/mathgames/settings.ini"},
    };
    for (const auto& [xdg, expected] : cases) {
        eng::test::ScopedEnv config("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(eng::Settings::defaultPath(), expected) << (xdg ? xdg : "(unset)");
    }
}

}  // namespace
