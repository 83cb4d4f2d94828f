// The `mathgames` command line: every option, and the usage with exit status 2 for anything wrong.

#include "platform/runtime/command_line.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, ReadsEveryOption) {
    ParsedCommandLine p =
        tryParseCommandLine({"--headless",   "--scenario", "a.scn",        "b.scn",
                             "--scene",      "PV2Home",    "--seed",       "18446744073709551615",
                             "--prefs",      "/tmp/p",     "--website",    "https://example.org",
                             "--window",     "1280x720",   "--fullscreen", "--software",
                             "--screenshot", "shot.png",   "--at",         "2.5",
                             "--scenario",   "c.scn"});
    ASSERT_FALSE(p.exitCode) << p.message;
    const AppOptions& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scenarios, (std::vector<std::filesystem::path>{"a.scn", "b.scn", "c.scn"}));
    EXPECT_EQ(o.scene, "PV2Home");
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.prefs, std::filesystem::path("/tmp/p"));
    EXPECT_EQ(o.website, "https://example.org");
    EXPECT_EQ(o.window, (WindowSize{1280, 720}));
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.software);
    EXPECT_EQ(o.screenshot, std::filesystem::path("shot.png"));
    EXPECT_EQ(o.at, 2.5);

    ParsedCommandLine none = tryParseCommandLine({});
    EXPECT_FALSE(none.exitCode);
    EXPECT_FALSE(none.options.headless);
    EXPECT_TRUE(none.options.scenarios.empty());
    EXPECT_FALSE(none.options.seed);
}

TEST(CommandLine, HelpPrintsTheUsageAndStopsWithZero) {
    for (const Args& args : {Args{"--help"}, Args{"--headless", "--help", "--bogus"}}) {
        ParsedCommandLine p = tryParseCommandLine(args);
        EXPECT_EQ(p.exitCode, 0);
        EXPECT_EQ(p.message, usageText());
    }
    for (const char* option :
         {"--headless", "--scenario FILE...", "--scene NAME", "--seed N", "--prefs FILE", "--website URL",
          "--window WxH", "--fullscreen", "--software", "--screenshot FILE", "--at T", "--help"})
        EXPECT_NE(usageText().find(option), std::string::npos) << option;
}

TEST(CommandLine, BadCommandLineGivesTheReasonAndTheUsageWithTwo) {
    struct Case {
        Args args;
        const char* reason;
    };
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
        {{"--website", "--headless"}, "--website needs a URL"},
        {{"--window", "1280"}, "--window needs a size WxH"},
        {{"--window", "0x720"}, "not '0x720'"},
        {{"--window", "1280x-720"}, "not '1280x-720'"},
        {{"--window", "1280x720x3"}, "not '1280x720x3'"},
        {{"--screenshot"}, "--screenshot needs a FILE"},
        {{"--at", "soon"}, "--at needs a time of 0 seconds or more, not 'soon'"},
        {{"--at", "-2"}, "not '-2'"},
        {{"--at"}, "--at needs a time T"},
    };
    for (const Case& c : cases) {
        ParsedCommandLine p = tryParseCommandLine(c.args);
        EXPECT_EQ(p.exitCode, 2) << c.reason;
        EXPECT_NE(p.message.find(c.reason), std::string::npos) << p.message;
        EXPECT_NE(p.message.find(usageText()), std::string::npos) << c.reason;
    }
}

}  // namespace
}  // namespace eng
