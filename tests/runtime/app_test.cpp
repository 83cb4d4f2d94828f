// The App: settings and --website, the preferences store, the seed, and the first scene.

#include "platform/runtime/app.h"

#include <gtest/gtest.h>

#include "platform/backend/headless/headless_frontend.h"
#include "tests/scenario/board_scene.h"
#include "tests/services/temp_dir.h"

namespace eng {
namespace {

// Every test runs on a fresh fixture and so in a temporary directory of its own. Within one test,
// Apps built from options() share the same settings and preferences paths, which lets a second App
// read back what an earlier one stored.
class AppTest : public ::testing::Test {
protected:
    AppOptions options() {
        AppOptions o;
        o.echoLog = false;
        o.headless = true;
        // The settings file is only named here, not made: a test that wants settings writes it
        // before it builds the App.
        o.settingsFile = dir / "settings.ini";
        o.prefs = dir / "prefs";
        return o;
    }
    test::TempDir dir;
};

TEST_F(AppTest, StartsOnTheFirstSceneOrTheNamedOne) {
    App first(test::boardCatalogue(), options());
    EXPECT_TRUE(first.start());
    EXPECT_EQ(first.engine().scenes().currentName(), "Board");

    AppOptions o = options();
    o.scene = "Second";
    App named(test::boardCatalogue(), o);
    EXPECT_TRUE(named.start());
    EXPECT_EQ(named.engine().scenes().currentName(), "Second");
}

TEST_F(AppTest, UnknownStartSceneWritesOneLineAndFails) {
    AppOptions o = options();
    o.scene = "Nowhere";
    App app(test::boardCatalogue(), o);
    // Counted after construction, so the check below sees only what start() adds to the log.
    size_t before = app.engine().log().lines().size();
    EXPECT_FALSE(app.start());
    EXPECT_EQ(app.engine().log().lines().size(), before + 1);
    EXPECT_EQ(app.engine().scenes().currentName(), "");
}

TEST_F(AppTest, WebsiteComesFromTheSettingsFileThenTheCommandLine) {
    test::writeText(dir / "settings.ini", "website = https://school.example/games\n");
    App fromFile(test::boardCatalogue(), options());
    EXPECT_EQ(fromFile.engine().settings().website, "https://school.example/games");

    // settings.ini still holds the school address, so this App has both sources and the command
    // line has to win.
    AppOptions o = options();
    o.website = "https://other.example";
    App fromLine(test::boardCatalogue(), o);
    EXPECT_EQ(fromLine.engine().settings().website, "https://other.example");
}

TEST_F(AppTest, UnusableTmpdirGivesAStoreInMemoryWithOneLine) {
    // Two ways to be unusable: a path that does not exist, and one that exists but is a device, so
    // no directory can be made under it.
    for (const char* tmpdir : {"/nonexistent/tmp", "/dev/null"}) {
        test::ScopedEnv env("TMPDIR", tmpdir);
        AppOptions o = options();
        o.temporaryPrefs = true;
        App app(test::boardCatalogue(), o);
        const auto& lines = app.engine().log().lines();
        ASSERT_EQ(lines.size(), 1u) << tmpdir;
        // rfind with position 0 can match only at the very start, so this is a prefix test; the
        // line may go on after "is unusable".
        EXPECT_EQ(
            lines[0].rfind(std::string("preferences: the temporary directory ") + tmpdir + " is unusable", 0),
            0u)
            << lines[0];
        app.engine().prefs().setInt("stars", 3);
        EXPECT_EQ(app.engine().prefs().getInt("stars"), 3);
        EXPECT_EQ(lines.size(), 1u);
    }
}

TEST_F(AppTest, AFramesChangesAreWrittenAtItsEnd) {
    App app(test::boardCatalogue(), options());
    ASSERT_TRUE(app.start());
    app.engine().prefs().setInt("Level", 2);
    app.engine().prefs().setInt("Level", 3);
    // Two changes have been made and nothing is on disk yet: setInt changes the store in memory,
    // and the end of frame() writes it. Only the last value, 3, reaches the file.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs"));
    app.engine().frame(1.0 / 60);
    EXPECT_EQ(test::readText(dir / "prefs"), "# mathgames preferences 1\n3\tLevel\n");
}

TEST_F(AppTest, PreferencesLiveInTheNamedFileOrATemporaryStore) {
    {
        // No frame runs and nothing is flushed in this block, so the value reaches the file when
        // the App is destroyed at its end, before the next App opens the same file.
        App app(test::boardCatalogue(), options());
        app.engine().prefs().setInt("Level", 3);
    }
    App again(test::boardCatalogue(), options());
    EXPECT_EQ(again.engine().prefs().getInt("Level"), 3);

    AppOptions o = options();
    o.temporaryPrefs = true;
    std::filesystem::path temporaryFile;
    // A temp dir of the test's own, so that the stores of apps running beside the tests are not mistaken
    // for this one.
    const char* oldTmp = std::getenv("TMPDIR");
    // The text is copied because setenv may invalidate what getenv returned. The old pointer is
    // afterwards only tested for null, which tells an unset TMPDIR from an empty one.
    const std::string savedTmp = oldTmp ? oldTmp : "";
    const test::TempDir tmp;
    setenv("TMPDIR", tmp.path().c_str(), 1);
    {
        // o.prefs still names the file where Level is 3, so finding no Level shows that
        // temporaryPrefs overrides the named file.
        App scripted(test::boardCatalogue(), o);
        EXPECT_FALSE(scripted.engine().prefs().has("Level")) << "a temporary store starts empty";
        scripted.engine().prefs().setInt("Level", 5);
        // Without a frame the change would stay in memory, and the search below needs the file on
        // disk while the App is alive.
        scripted.engine().prefs().flush();
        for (auto& entry : std::filesystem::directory_iterator(tmp.path()))
            if (entry.path().filename().string().starts_with("mathgames-prefs-") &&
                std::filesystem::exists(entry.path() / "prefs"))
                temporaryFile = entry.path() / "prefs";
        // Needed for the check after the block too: an empty path never exists, so that check
        // would pass even if no store had been found.
        EXPECT_FALSE(temporaryFile.empty()) << "the temporary store is a real file";
    }
    if (oldTmp)
        setenv("TMPDIR", savedTmp.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_FALSE(std::filesystem::exists(temporaryFile)) << "and it goes with the app";
    // Still 3 and not 5: the scripted App's change did not leak into the named file.
    EXPECT_EQ(App(test::boardCatalogue(), options()).engine().prefs().getInt("Level"), 3);
}

TEST_F(AppTest, SeedMakesRunsRepeat) {
    // Each call builds a new App, so its eight numbers are the first ones its seed gives.
    auto draws = [&](uint64_t seed) {
        AppOptions o = options();
        o.seed = seed;
        App app(test::boardCatalogue(), o);
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(app.engine().random().range(0, 1000));
        return out;
    };
    EXPECT_EQ(draws(11), draws(11));
    EXPECT_NE(draws(11), draws(12));
}

TEST_F(AppTest, HeadlessRunStopsAtTheTimeLimitOrWhenTheAppQuits) {
    AppOptions o = options();
    // The headless run steps 60 frames a second: 0.5 s * 60 = 30 frames.
    o.at = 0.5;
    App timed(test::boardCatalogue(), o);
    EXPECT_EQ(runHeadless(timed, o), 0);
    EXPECT_EQ(timed.engine().time().frame(), 30u);

    SceneCatalogue quitter;
    // Quit is due at 0.04 s. Two frames reach 2/60 = 0.033 s and three reach 0.05 s, so it runs in
    // the third frame and the run ends there. These options set no time limit, so only the quit
    // can stop it.
    quitter.add("Quitter", [](Engine& e) { e.createNode("Q")->add<test::Board>()->schedule("Quit", 0.04f); });
    quitter.setBuildList({"Quitter"});
    App quitting(quitter, options());
    EXPECT_EQ(runHeadless(quitting, options()), 0);
    EXPECT_TRUE(quitting.quitRequested());
    EXPECT_EQ(quitting.engine().time().frame(), 3u);
}

TEST_F(AppTest, HeadlessRunRefusesAScreenshot) {
    AppOptions o = options();
    o.screenshot = dir / "shot.png";
    App app(test::boardCatalogue(), o);
    testing::internal::CaptureStderr();
    EXPECT_EQ(runHeadless(app, o), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--screenshot needs the window"),
              std::string::npos);
}

}  // namespace
}  // namespace eng
