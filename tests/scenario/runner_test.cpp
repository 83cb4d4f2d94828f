// The scenario runner: each command against the board scene, the message of a failed expectation, stopping
// at it, exit statuses and the summary line.

#include "platform/scenario/runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/catalogue.h"
#include "platform/scenario/parser.h"
#include "platform/scenario/player.h"
#include "tests/scenario/board_scene.h"
#include "tests/services/temp_dir.h"

namespace eng {
namespace {

// Plays scenario text against the test board and checks the result, the messages and, for whole
// files, the exit status and summary. Text goes through parseScript to runScript on a new Player,
// which stops at the first failing step and writes the file, the line and the reason to err. The
// play helper wraps that path, while a test that must look into the engine afterwards keeps its
// own Player. The ScenarioFiles tests go through runScenarioFiles with files on disk. These
// options turn off the log echo and name a settings path that is not expected to exist.
AppOptions quietOptions() {
    AppOptions o;
    o.echoLog = false;
    o.settingsFile = "/nonexistent/settings.ini";
    return o;
}

// For text that does not parse, result is Unreadable and err holds the parser's message without a
// line end; a message written by runScript ends in one.
struct Outcome {
    FileResult result;
    std::string err;
};

// Runs scenario text on a fresh board app.
Outcome play(const std::string& text) {
    ParsedScript parsed = parseScript(text, "t.scn");
    if (!parsed.script) return {FileResult::Unreadable, parsed.error};
    Player player(test::boardCatalogue(), Player::scriptedOptions(quietOptions()));
    std::ostringstream err;
    FileResult r = runScript(*parsed.script, player, err);
    return {r, err.str()};
}

TEST(ScenarioRunner, EveryCommandPassesOnTheBoard) {
    const char* text = R"(
expect scene ""
prefs set Level 3
expect prefs Level 3
prefs delete Level
expect prefs Level absent
prefs set A 1
prefs clear
expect prefs A absent
start
expect scene Board
expect text Title "Hello there"
expect text Panel "0 points"
expect text Play "Play"
expect active Hidden no
expect active Crate[1] yes
expect count tag:Box 2
expect count Crate 2
expect count Nobody 0
expect timescale 1
expect scale Ball 1
expect position Ball -4 -3
expect position Ball -4.1 -3 0.2
expect near @Board.target Ball 0
expect fill Bar 0.25
expect field Board.score 0
expect field Board.speed 2.5
expect field Board.ready yes
expect field Board.word "two words"
expect field Board[1].score 7
tap button:Board.Play
expect field Board.score 1
expect text Score "1 points"
expect log "played 1"
expect sound click
expect silent hub_music
tap button:Board.Pick:2
expect field Board.score 20
drag Ball Goal
expect near Ball Goal 0.05
press Pick1
move Pick2
release
expect field Board.score 20
key space
key back
wait 0.5
frames 3
seed 9
rig 4
load Board
expect scene Board
wait for Leave 1                     # there already: no frame passes
tap Leave
expect scene Second
load Board
expect scene Board
)";
    Outcome o = play(text);
    EXPECT_EQ(o.result, FileResult::Passed) << o.err;
    EXPECT_EQ(o.err, "");
}

TEST(ScenarioRunner, FailedExpectationSaysWhereWhatAndWhatWasFound) {
    struct Case {
        const char* check;
        const char* message;
    };
    // The numbers found are those of the freshly loaded board: Ball at (-4, -3) and Goal at (4,
    // -3) are 8 apart, and Offscreen's x of 2160 lies beyond the view's width of 1920. An empty
    // message marks a step that must pass: expect active Crate yes is accepted although two nodes
    // match.
    const Case cases[] = {
        {"expect scene Second", "expected scene Second, found Board"},
        {"expect text Title \"Hello\"", "expected text \"Hello\" on Title, found \"Hello there\""},
        {"expect text Ball \"x\"", "expected a label on Ball, found no label on 'Ball' or below it"},
        {"expect active Crate yes", ""},
        {"expect active Ball no", "expected Ball active no, found yes"},
        {"expect count tag:Box 3", "expected 3 active nodes tagged Box, found 2"},
        {"expect count Crate 1", "expected 1 active nodes named Crate, found 2"},
        {"expect prefs Level 1", "expected prefs Level 1, found absent"},
        {"expect timescale 0.5", "expected timescale 0.5, found 1"},
        {"expect scale Ball 1.5", "expected scale 1.5 on Ball, found 1"},
        {"expect scale Nobody 1", "expected a node matching Nobody, found none"},
        {"expect position Ball 0 0", "expected Ball at (0, 0) within 0.05, found (-4, -3)"},
        {"expect near Ball Goal", "expected Ball within 0.05 of Goal, found them 8 apart"},
        {"expect fill Bar 1", "expected fill 1 on Bar, found 0.25"},
        {"expect fill Ball 1", "expected an image on Ball, found no image on 'Ball'"},
        {"expect log \"played 1\"", "expected log line \"played 1\", found no new lines"},
        {"expect sound click", "expected sound click, found no sound started"},
        {"expect sound @Board.word", "expected a clip @Board.word, found Board.word holds no clip"},
        {"expect playing click yes", "expected click playing yes, found no"},
        {"expect field Board.score 2", "expected Board.score 2, found 0"},
        {"expect field Board.ready no", "expected Board.ready no, found yes"},
        {"expect field Board.word two", "expected Board.word two, found \"two words\""},
        {"expect field Board.target x",
         "expected Board.target to be a plain value, found a reference or list"},
        {"expect field Board[4].score 1", "expected a live Board[4], found none"},
        {"expect quit", "expected the app to ask to quit, found it did not"},
        {"expect url",
         "expected the website https://www.example.org/mathgames opened, found no address opened"},
        {"tap Offscreen", "expected Offscreen inside the view, found it at (2160, 540)"},
        {"tap Nobody", "expected a node matching Nobody, found none"},
        {"tap button:Board.Draw",
         "expected a node matching button:Board.Draw, found no active button bound to Board.Draw"},
        {"drag Ball Nobody", "expected a node matching Nobody, found none"},
        {"load Nowhere", "expected scene Nowhere in the build list, found no such scene"},
    };
    for (const Case& c : cases) {
        Outcome o = play(std::string("load Board\n\n") + c.check + "\nprefs set After 1\n");
        if (*c.message == 0) {
            EXPECT_EQ(o.result, FileResult::Passed) << c.check << ": " << o.err;
            continue;
        }
        EXPECT_EQ(o.result, FileResult::Failed) << c.check;
        // Comparing the whole of err also shows that a failed run writes exactly one line.
        EXPECT_EQ(o.err, std::string("t.scn:3: ") + c.message + "\n") << c.check;
    }
}

// Points count pixels with y growing upward and the scene's origin at the centre, (960, 540). The
// goal at (4, -3) is therefore at 960 + 4 x 108 = 1392 and 540 - 3 x 108 = 216. Both corners, 0 0
// and 1920 1080, are accepted, so the bounds include their ends. With two boards alive, naming the
// node decides which is read: Canvas gives a score of 10, Second gives 7.
TEST(ScenarioRunner, PointStepsAndComponentFieldsPassOnTheBoard) {
    const char* text = R"(
load Board
tap at 960 740                       # Play
expect field Board.score 1
expect field Board.plays 1
press at 1260 540                    # Pick2
release
expect field Board.score 20
tap button:Board.Pick:1.0            # numbers compare as numbers
expect field Board.score 10
drag Ball to 1392 216                # the goal's place: (4, -3) at 108 pixels a unit
expect near Ball Goal 0.05
move at 0 0
move at 1920 1080
expect text Note "one\ntwo"
expect field Bar Image.fillAmount 0.25
expect field Bar Image.fill 0.25
expect field Bar Image.alpha 1
expect field Bar Image.enabled yes
expect field Canvas Board.score 10
expect field Second Board.score 7
expect field Board.enabled yes
expect field AudioSource.volume 1
expect field AudioSource.mute no
expect field AudioSource.clip hub_music
expect field Audio.masterVolume 1
tap Leave
expect scene Second
expect field Board.plays 1           # class-wide: read with no board alive
)";
    Outcome o = play(text);
    EXPECT_EQ(o.result, FileResult::Passed) << o.err;
}

TEST(ScenarioRunner, PointStepsAndComponentFieldsFailWithWhatWasFound) {
    struct Case {
        const char* check;
        const char* message;
    };
    // Points are checked against the view when the step runs, not during parsing, so these cases
    // are Failed and not Unreadable. Speed 2.51 against 2.5 fails, so the default tolerance of
    // 0.05 for positions does not apply to fields. A lookup can fail at several stages, each with
    // its own message: no such node, no such component on it, no live object of the class, or no
    // such field.
    const Case cases[] = {
        {"tap at 1921 0", "expected a point inside the view (0...1920, 0...1080), found (1921, 0)"},
        {"press at 10 -0.5", "expected a point inside the view (0...1920, 0...1080), found (10, -0.5)"},
        {"move at -1 5", "expected a point inside the view (0...1920, 0...1080), found (-1, 5)"},
        {"drag Ball to 2000 10", "expected a point inside the view (0...1920, 0...1080), found (2000, 10)"},
        {"drag Nobody to 10 10", "expected a node matching Nobody, found none"},
        {"wait for Nobody 0.5", "waited 0.5 s: expected a node matching Nobody, found none"},
        {"expect field Bar Label.text x", "expected a Label on Bar, found none"},
        {"expect field Nobody Image.alpha 1", "expected a node matching Nobody, found none"},
        {"expect field Bar Image.alpha 0.5", "expected Bar Image.alpha 0.5, found 1"},
        {"expect field Board.nope 1", "expected Board to have a field nope, found none"},
        {"expect field Board.enabled no", "expected Board.enabled no, found yes"},
        {"expect field AudioSource.clip click", "expected AudioSource.clip click, found \"hub_music\""},
        {"expect field Audio.masterVolume 0", "expected Audio.masterVolume 0, found 1"},
        {"expect field Board.speed 2.51", "expected Board.speed 2.51, found 2.5"},
        {"expect field Nothing.plays 1", "expected a live Nothing, found none"},
    };
    for (const Case& c : cases) {
        Outcome o = play(std::string("load Board\n\n") + c.check + "\n");
        EXPECT_EQ(o.result, FileResult::Failed) << c.check;
        EXPECT_EQ(o.err, std::string("t.scn:3: ") + c.message + "\n") << c.check;
    }
}

TEST(ScenarioRunner, StopsAtTheFirstFailure) {
    ParsedScript parsed = parseScript("load Board\nexpect scene Second\nprefs set After 1\n", "t.scn");
    ASSERT_TRUE(parsed.script);
    Player player(test::boardCatalogue(), Player::scriptedOptions(quietOptions()));
    std::ostringstream err;
    EXPECT_EQ(runScript(*parsed.script, player, err), FileResult::Failed);
    EXPECT_FALSE(player.engine().prefs().has("After"));
}

TEST(ScenarioRunner, LogSoundAndSilentLookOnlySinceTheirPreviousCheck) {
    // The second "expect log" must not see the line the first one consumed; likewise for sounds.
    Outcome log = play("load Board\ntap Play\nexpect log \"played 1\"\nexpect log \"played 1\"\n");
    EXPECT_EQ(log.result, FileResult::Failed);
    EXPECT_EQ(log.err, "t.scn:4: expected log line \"played 1\", found no new lines\n");

    // A check uses up everything since the previous check of its kind, not just what it matched.
    // The silent check on hub_music passes but takes the start of click with it, so the last line
    // finds nothing.
    Outcome sound = play("load Board\ntap Play\nexpect silent hub_music\nexpect sound click\n");
    EXPECT_EQ(sound.result, FileResult::Failed) << "expect silent must have consumed the start of click";

    // Log lines and sounds are tracked apart, so expect log leaves the clicks for expect sound.
    // Both first taps lie in one stretch, and played 2 is found behind played 1. The final silent
    // check passes because the sound check before it took the third click.
    Outcome both = play(
        "load Board\ntap Play\ntap Play\nexpect log \"played 2\"\nexpect sound click\n"
        "tap Play\nexpect log \"played 3\"\nexpect sound click\nexpect silent click\n");
    EXPECT_EQ(both.result, FileResult::Passed) << both.err;
}

// The rig command accepts 9 without knowing its use; the range [0, 5) belongs to the draw, so the
// first script passes and the second one fails. Both must run on the same player, which keeps the
// scene and the rigged value between them. Lines are counted from 1 again because the second text
// is parsed separately.
TEST(ScenarioRunner, RiggedDrawOutsideItsRangeFailsWithTheMessage) {
    Player player(test::boardCatalogue(), Player::scriptedOptions(quietOptions()));
    ParsedScript parsed = parseScript("load Board\nrig 9\nwait 0\n", "t.scn");
    ASSERT_TRUE(parsed.script);
    std::ostringstream err;
    EXPECT_EQ(runScript(*parsed.script, player, err), FileResult::Passed);
    // A draw happens inside a frame; the error reaches the runner from there.
    player.engine().find("Canvas")->get<test::Board>()->schedule("Draw", 0);
    parsed = parseScript("frames 1\n", "t.scn");
    err.str("");
    EXPECT_EQ(runScript(*parsed.script, player, err), FileResult::Failed);
    EXPECT_EQ(err.str(), "t.scn:1: rigged value 9 is outside the draw's range [0, 5)\n");
}

// The script prepares the player, then Draw is called directly and its outcome read from the
// score. A rigged 3 comes out as 3 itself. For seed, the check is that two separate players agree,
// not which value they draw.
TEST(ScenarioRunner, SeedAndRigDecideTheDraws) {
    auto draw = [](const std::string& setup) {
        Player player(test::boardCatalogue(), Player::scriptedOptions(quietOptions()));
        ParsedScript parsed = parseScript("load Board\n" + setup, "t.scn");
        std::ostringstream err;
        runScript(*parsed.script, player, err);
        auto* board = player.engine().find("Canvas")->get<test::Board>();
        board->Draw();
        return board->score;
    };
    EXPECT_EQ(draw("rig 3\n"), 3);
    EXPECT_EQ(draw("seed 5\n"), draw("seed 5\n"));
}

// The test framework makes a new fixture object for each test, so the directory and both streams
// are not shared between tests.
class ScenarioFiles : public ::testing::Test {
protected:
    std::filesystem::path file(const std::string& name, const std::string& text) {
        std::filesystem::path p = dir / name;
        test::writeText(p, text);
        return p;
    }
    // Both streams are emptied first, so a test that calls this several times compares the output
    // of the latest call alone.
    int run(const std::vector<std::filesystem::path>& files) {
        out.str("");
        err.str("");
        return runScenarioFiles(files, test::boardCatalogue(), quietOptions(), out, err);
    }
    test::TempDir dir;
    std::ostringstream out, err;
};

TEST_F(ScenarioFiles, ExitStatusAndSummaryCountFiles) {
    auto pass = file("pass.scn", "load Board\nexpect scene Board\n");
    auto fail = file("fail.scn", "load Board\nexpect scene Second\n");
    auto bad = file("bad.scn", "load Board\nexplode\n");
    auto missing = dir / "missing.scn";

    struct Case {
        std::vector<std::filesystem::path> files;
        int status;
        const char* summary;
    };
    // Status 0 means that all files passed, 1 that an expectation failed, and 2 that a file could
    // not be read or parsed. In the last case fail alone would give 1, but bad makes it 2, and
    // pass is still played and counted after them. A rejected file counts as failed, and a path
    // listed twice counts twice.
    const Case cases[] = {
        {{pass}, 0, "1 passed, 0 failed\n"},       {{pass, pass}, 0, "2 passed, 0 failed\n"},
        {{pass, fail}, 1, "1 passed, 1 failed\n"}, {{bad}, 2, "0 passed, 1 failed\n"},
        {{missing}, 2, "0 passed, 1 failed\n"},    {{fail, bad, pass}, 2, "1 passed, 2 failed\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.files), c.status) << c.summary;
        EXPECT_EQ(out.str(), c.summary);
    }
}

TEST_F(ScenarioFiles, UnparsableFileRunsNothing) {
    // Line 1 would fail if it ran: a file with a bad line is rejected as a whole.
    auto bad = file("bad.scn", "expect scene Second\nwait x\n");
    EXPECT_EQ(run({bad}), 2);
    EXPECT_EQ(err.str(), bad.string() + ":2: the time must be a decimal number, not 'x'\n");
}

TEST_F(ScenarioFiles, EachFileStartsWithAFreshAppAndEmptyPrefs) {
    auto first = file("first.scn", "prefs set Level 4\nload Board\ntap Play\nexpect field Board.score 1\n");
    auto second = file("second.scn",
                       "expect prefs Level absent\nexpect scene \"\"\nload Board\n"
                       "expect field Board.score 0\nexpect log \"played 1\"\n");
    EXPECT_EQ(run({first, second}), 1);
    EXPECT_EQ(out.str(), "1 passed, 1 failed\n");
    EXPECT_EQ(err.str(), second.string() + ":5: expected log line \"played 1\", found no new lines\n");
}

TEST_F(ScenarioFiles, ProjectErrorFixturesFailAsTheyShould) {
    // The fixtures play the real app; they live beside the project's scenarios but are not run as tests.
    const std::filesystem::path fixtures = std::filesystem::path(MG_SOURCE_DIR) / "scenarios" / "errors";
    struct Case {
        const char* file;
        int status;
        const char* message;
    };
    // The messages begin at the colon because the fixture's path is put in front when they are
    // compared. They name exact lines, so adding a line near the top of a fixture changes the
    // expected number.
    const Case cases[] = {
        {"wrong_scene.scenario", 1, ":3: expected scene TopicsScreen, found HomeScreen"},
        {"unknown_command.scenario", 2, ":4: unknown command 'jump'"},
        {"open_quote.scenario", 2, ":2: a quoted word is not closed"},
    };
    SceneCatalogue real;
    buildCatalogue(real);
    for (const Case& c : cases) {
        out.str("");
        err.str("");
        auto path = fixtures / c.file;
        // Called directly because run plays the board catalogue and these files need the real one;
        // the streams are therefore emptied by hand above.
        EXPECT_EQ(runScenarioFiles({path}, real, quietOptions(), out, err), c.status) << c.file;
        EXPECT_EQ(err.str(), path.string() + c.message + "\n");
        EXPECT_EQ(out.str(), "0 passed, 1 failed\n");
    }
}

}  // namespace
}  // namespace eng
