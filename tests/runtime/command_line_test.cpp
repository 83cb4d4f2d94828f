// The `mathgames` command line: every option, and the usage with exit status 2 for anything wrong.

#include "platform/runtime/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/services/temp_dir.h"

namespace eng {
namespace {

using Args = std::vector<std::string>;

// The options share one command line to show that each takes just its own values. --scenario
// collects files up to the next option, and a second --scenario adds to the list instead of
// replacing it, which gives a, b, c in order.
TEST(CommandLine, ReadsEveryOption) {
    ParsedCommandLine p = tryParseCommandLine({"--scenario",
                                               "a.scn",
                                               "b.scn",
                                               "--scene",
                                               "PV2Home",
                                               "--seed",
                                               "18446744073709551615",
                                               "--prefs",
                                               "/tmp/p",
                                               "--website",
                                               "https://example.org",
                                               "--window",
                                               "1280x720",
                                               "--fullscreen",
                                               "--software",
                                               "--mute",
                                               "--screenshot",
                                               "shot.png",
                                               "--at",
                                               "2.5",
                                               "--scenario",
                                               "c.scn"});
    ASSERT_FALSE(p.exitCode) << p.message;
    const AppOptions& o = p.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.scenarios, (std::vector<std::filesystem::path>{"a.scn", "b.scn", "c.scn"}));
    EXPECT_EQ(o.scene, "PV2Home");
    // This is 2^64 - 1, the largest seed that fits in 64 bits; the table of bad command lines
    // below has the next number up refused.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.prefs, std::filesystem::path("/tmp/p"));
    EXPECT_EQ(o.website, "https://example.org");
    EXPECT_EQ(o.window, (WindowSize{1280, 720}));
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.software);
    EXPECT_TRUE(o.mute);
    EXPECT_EQ(o.screenshot, std::filesystem::path("shot.png"));
    EXPECT_EQ(o.at, 2.5);

    // An empty command line is valid. The seed then tests false, which marks it as not given.
    ParsedCommandLine none = tryParseCommandLine({});
    EXPECT_FALSE(none.exitCode);
    EXPECT_FALSE(none.options.headless);
    EXPECT_TRUE(none.options.scenarios.empty());
    EXPECT_FALSE(none.options.seed);
    EXPECT_FALSE(none.options.mute);
}

// The window is taken unless --headless asks for none; scenario files play headless unless their run ends in
// a picture.
TEST(CommandLine, PicksTheWindowUnlessHeadlessOrAScriptWithoutAPicture) {
    struct Case {
        Args args;
        bool window;
    };
    // The last two rows differ only in --screenshot: the scenario alone drops the window, and
    // asking for a picture brings it back.
    const Case cases[] = {
        {{}, true},
        {{"--headless"}, false},
        {{"--scene", "PV2Home", "--screenshot", "shot.png"}, true},
        {{"--scenario", "a.scn"}, false},
        {{"--scenario", "a.scn", "--screenshot", "shot.png"}, true},
    };
    for (const Case& c : cases) {
        ParsedCommandLine p = tryParseCommandLine(c.args);
        ASSERT_FALSE(p.exitCode) << p.message;
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        EXPECT_EQ(p.options.wantsWindow(), c.window) << line;
    }
}

TEST(CommandLine, HelpPrintsTheUsageAndStopsWithZero) {
    // In the last list --help comes after a good option and before an unknown one. The result is
    // still 0, so reading stops at --help and never gets to complain about --bogus.
    for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"--headless", "--help", "--bogus"}}) {
        ParsedCommandLine p = tryParseCommandLine(args);
        EXPECT_EQ(p.exitCode, 0);
        EXPECT_EQ(p.message, usageText());
    }
    // The strings include the placeholders, so the usage has to show what value an option takes as
    // well as its name.
    for (const char* option :
         {"--headless", "--scenario FILE...", "--scene NAME", "--seed N", "--prefs FILE", "--website URL",
          "--window WxH", "--fullscreen", "--software", "--screenshot FILE", "--at T", "--help"})
        EXPECT_NE(usageText().find(option), std::string::npos) << option;
}

TEST(CommandLine, VersionPrintsOneLineAndStopsWithZero) {
    // The second list puts a complete option with its value before --version and an unknown one
    // after it; neither may change the answer.
    for (const Args& args : {Args{"--version"}, Args{"--seed", "3", "--version", "--bogus"}}) {
        ParsedCommandLine p = tryParseCommandLine(args);
        EXPECT_EQ(p.exitCode, 0);
        EXPECT_EQ(p.message, versionText());
    }
    // One line, "mathgames" and a dotted version: what the man page and the package are made from.
    EXPECT_TRUE(std::regex_match(versionText(), std::regex("mathgames [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << versionText();
}

TEST(CommandLine, EveryOptionIsInTheReadmeTable) {
    // MG_SOURCE_DIR comes from the build, so the test reads the README of the source tree whatever
    // directory it is run from.
    std::ifstream in(std::filesystem::path(MG_SOURCE_DIR) / "README.md");
    std::stringstream readme;
    readme << in.rdbuf();
    // A file that cannot be opened leaves the text empty. Stopping here gives one clear failure
    // instead of one for every option.
    ASSERT_FALSE(readme.str().empty());
    for (const OptionRow& row : optionTable()) {
        for (std::string_view name : {row.name, row.alias}) {
            // An option without an alias has an empty one, and searching for that would look for a
            // lone backtick, which proves nothing.
            if (name.empty()) continue;
            // Only the opening backtick is searched for, since the table may put a value's
            // placeholder between the name and the closing one.
            EXPECT_NE(readme.str().find("`" + std::string(name)), std::string::npos)
                << name << " is not in the README's table";
        }
    }
}

// An option that takes a value, given none (at the end, or before another option), says what it needs.
TEST(CommandLine, EveryOptionWithoutItsValueSaysWhatItNeeds) {
    // The rows come from the parser's own table, so an option added there with arguments is tested
    // here without a change. Rows with no arguments are plain switches and have nothing to miss.
    for (const OptionRow& row : optionTable()) {
        if (row.arguments.empty()) continue;
        const std::string name(row.name);
        // The second list checks that a following option is not swallowed as the value: "--scene
        // --headless" lacks its scene, it does not ask for one called "--headless".
        for (const Args& args : {Args{name}, Args{name, "--headless"}}) {
            ParsedCommandLine p = tryParseCommandLine(args);
            EXPECT_EQ(p.exitCode, 2) << name;
            // The row's needs text is the whole first line of the message, and a blank line parts
            // it from what follows.
            EXPECT_TRUE(p.message.starts_with("mathgames: " + std::string(row.needs) + "\n\n")) << p.message;
        }
    }
}

TEST(CommandLine, BadCommandLineGivesTheReasonAndTheUsageWithTwo) {
    struct Case {
        Args args;
        const char* reason;
    };
    // Each reason is a piece of the message, so a row may give just its telling part. Numbers must
    // be used up to their last character ("12ab" fails) and stay in range: 18446744073709551616 is
    // 2^64, one more than a seed can hold, and 3600.5 is just past the limit for --at. An empty
    // value counts as none. In the last row the control character must come back as the visible
    // text \x01; the expected piece stops before the hundred x's, so it does not depend on how
    // much of a long name is shown.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"scenario.scn"}, "unexpected argument 'scenario.scn'"},
        {{"--scenario"}, "--scenario needs at least one FILE"},
        {{"--scenario", "--headless"}, "--scenario needs at least one FILE"},
        {{"--scene"}, "--scene needs a scene NAME"},
        {{"--seed"}, "--seed needs a number N"},
        {{"--seed", "-1"}, "--seed needs a whole number of 0 or more, not '-1'"},
        {{"--seed", "12ab"}, "not '12ab'"},
        {{"--seed", "18446744073709551616"}, "not '18446744073709551616'"},
        {{"--prefs"}, "--prefs needs a FILE"},
        {{"--scene", ""}, "--scene needs a scene NAME"},
        {{"--monkey", "4000"}, "--monkey 4000 is too large: at most 3600 seconds"},
        {{"--monkey", "5", "--scenario", "a.scn"}, "--monkey plays on its own"},
        {{"--website", "--headless"}, "--website needs a URL"},
        {{"--window", "1280"}, "--window needs a size WxH"},
        {{"--window", "0x720"}, "not '0x720'"},
        {{"--window", "1280x-720"}, "not '1280x-720'"},
        {{"--window", "1280x720x3"}, "not '1280x720x3'"},
        {{"--screenshot"}, "--screenshot needs a FILE"},
        {{"--at", "soon"}, "--at needs a time of 0 seconds or more, not 'soon'"},
        {{"--at", "-2"}, "not '-2'"},
        {{"--at"}, "--at needs a time T"},
        {{"--at", "3600.5"}, "--at 3600.5 is too large: at most 3600 seconds"},
        {{"--at", "99999999999999999999"}, "is too large: at most 3600 seconds"},
        {{"--headless", "--screenshot", "a.png"}, "the headless front end draws nothing"},
        {{"--headless", "--scenario", "a.scn", "--screenshot", "a.png"}, "leave out --headless"},
        {{std::string("--b\x01gus") + std::string(100, 'x')}, "unknown option '--b\\x01gus"},
    };
    for (const Case& c : cases) {
        ParsedCommandLine p = tryParseCommandLine(c.args);
        EXPECT_EQ(p.exitCode, 2) << c.reason;
        EXPECT_NE(p.message.find(c.reason), std::string::npos) << p.message;
        // A bad command line gets the full usage as well as its reason, unlike the refused files
        // in the next two tests.
        EXPECT_NE(p.message.find(usageText()), std::string::npos) << c.reason;
    }
}

// The message is compared whole, so this error carries no usage text although the status is 2 as
// for a bad command line. The check has to look at the kind of file and not read it, since
// /dev/zero never comes to an end.
TEST(CommandLine, PrefsThatIsNotARegularFileStopsWithOneLine) {
    test::TempDir dir;
    for (const auto& [path, what] : {std::pair<std::string, std::string>{"/dev/zero", "a device"},
                                     {dir.path().string(), "a directory"}}) {
        ParsedCommandLine p = tryParseCommandLine({"--prefs", path});
        EXPECT_EQ(p.exitCode, 2);
        EXPECT_EQ(p.message, "mathgames: --prefs " + path + " is " + what + ", not a preferences file\n");
    }
    // A file that does not exist yet is where the store will be made.
    EXPECT_FALSE(tryParseCommandLine({"--prefs", (dir / "new" / "prefs").string()}).exitCode);
}

// The status is 1 here and not 2: the command line is well formed, but the place it names cannot
// take a picture.
TEST(CommandLine, ScreenshotThatCannotBeSavedIsRefusedBeforeTheRun) {
    test::TempDir dir;
    // An ordinary file with two uses: as a parent it blocks any path below it, and further down it
    // stands for an existing picture that may be replaced.
    test::writeText(dir / "file", "");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    // A link's relative target is looked up from the link's own directory, so "pipe" means the
    // pipe just made, wherever the test is run.
    std::filesystem::create_symlink("pipe", dir / "link-to-pipe");
    // This link points to itself, so following it never arrives at a file.
    std::filesystem::create_symlink("loop", dir / "loop");
    // In the third row neither "deeper" nor the picture exists, and the message names "file", the
    // part of the path that really stands in the way. The linked pipe is reported like the pipe
    // itself, so links are followed before the kind of file is judged.
    const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
        {dir.path(), "it is a directory"},
        {dir / "file" / "shot.png", (dir / "file").string() + " is not a directory"},
        {dir / "file" / "deeper" / "shot.png", (dir / "file").string() + " is not a directory"},
        // A pipe would block the run for good, a device would be written into.
        {dir / "pipe", "it is a named pipe"},
        {dir / "link-to-pipe", "it is a named pipe"},
        {"/dev/null", "it is a device"},
        {dir / "loop", "it is a loop of symbolic links"},
    };
    for (const auto& [file, why] : cases) {
        ParsedCommandLine p = tryParseCommandLine({"--screenshot", file.string()});
        EXPECT_EQ(p.exitCode, 1) << file;
        EXPECT_EQ(p.message, "mathgames: cannot save the screenshot to " + file.string() + ": " + why + "\n");
    }
    // Directories that do not exist yet are made when the picture is saved.
    // An existing picture is replaced, and a link, even a dangling one, stands for what it points to.
    std::filesystem::create_symlink("file", dir / "link-to-file");
    // later.png is never made, so this link resolves to nothing, as "loop" does. The two must be
    // told apart: here a new file can be made at the target, while the loop has no target at all.
    std::filesystem::create_symlink("later.png", dir / "dangling");
    for (const auto& fine : {dir / "shot.png", dir / "new" / "deeper" / "shot.png", dir / "file",
                             dir / "link-to-file", dir / "dangling"})
        EXPECT_FALSE(tryParseCommandLine({"--screenshot", fine.string()}).exitCode) << fine;
}

}  // namespace
}  // namespace eng
