// Reading scenario files: words, quotes and comments, every command's arguments, and the error for each kind
// of bad line.

#include "platform/scenario/parser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/scenario/commands.h"
#include "tests/services/temp_dir.h"

namespace eng {
namespace {

using Words = std::vector<std::string>;

// Checks scenario reading from the bottom up: splitWords turns one line into words, parseScript
// turns a text into commands, and readScript does the same from a path once the file has been
// found readable. The last two return a ParsedScript, whose script is empty when its error tells
// why, so tests look at script before they touch commands. A command points at the table row that
// matched it and keeps its arguments in fields such as numbers, nodes and word. The tests share no
// state, so cases can be added without regard to order.
TEST(ScenarioWords, SplitOnBlanksWithQuotesAndComments) {
    struct Case {
        const char* line;
        Words words;
    };
    // A quoted empty string still makes a word, so Title "" gives four words, while blanks or a
    // comment alone give none. A # outside quotes ends the word it touches: 1# glued leaves 1. The
    // carriage return after Scene is dropped like a blank. Raw literals let the splitter see the
    // backslash itself: the Note input holds a backslash and an n, the expected word a real line
    // break.
    const Case cases[] = {
        {"tap   Play\t", {"tap", "Play"}},
        {"  # only a comment", {}},
        {"", {}},
        {"expect text Title \"Hello there\"", {"expect", "text", "Title", "Hello there"}},
        {R"(expect log "say \"hi\" \\ bye")", {"expect", "log", R"(say "hi" \ bye)"}},
        {"expect text Title \"\"", {"expect", "text", "Title", ""}},
        {"wait 1 # then look", {"wait", "1"}},
        {"wait 1# glued", {"wait", "1"}},
        {"expect text T \"a # not a comment\"", {"expect", "text", "T", "a # not a comment"}},
        {"load Scene\r", {"load", "Scene"}},
        {R"(expect text Note "one\ntwo")", {"expect", "text", "Note", "one\ntwo"}},
    };
    for (const Case& c : cases) {
        Words words;
        std::string error;
        EXPECT_TRUE(splitWords(c.line, words, error)) << c.line << ": " << error;
        EXPECT_EQ(words, c.words) << c.line;
    }
}

TEST(ScenarioParser, BadLinesStopWithFileLineAndReason) {
    struct Case {
        const char* line;
        const char* reason;  // a part of the message
    };
    // Where two complaints would fit, the table fixes which is made: frames -99999999999999999999
    // is told to be 0 or more, while frames 216001, one past the limit, is called too large. Input
    // quoted in a message is made printable and short: byte 1 appears as \x01, and a number of
    // seventy digits is cut to its first forty and three dots. The pieces of the long timescale
    // number have no commas between them, so they join into a single line.
    const Case cases[] = {
        {"jump Ball", "unknown command 'jump'"},
        {"tap", "usage: tap NODE"},
        {"tap A B", "usage: tap NODE"},
        {"drag A", "usage: drag NODE1 NODE2"},
        {"release now", "usage: release"},
        {"start HomeScreen", "usage: start"},
        {"load", "usage: load SCENE"},
        {"seed -3", "seed must be a whole number"},
        {"seed 1.5", "seed must be a whole number"},
        {"rig", "usage: rig V1 [V2 ...]"},
        {"rig 1 two", "a rigged value must be a decimal number, not 'two'"},
        {"rig 1e3", "not '1e3'"},
        {"prefs", "prefs needs set, delete or clear"},
        {"prefs set Level", "usage: prefs set KEY N"},
        {"prefs set Level 1.5", "the value must be a whole number"},
        {"prefs set Level 99999999999", "the value '99999999999' is too large: at most 2147483647"},
        {"prefs set Level -99999999999", "the value '-99999999999' is too small: at least -2147483648"},
        {"prefs drop Level", "unknown 'prefs drop'"},
        {"prefs clear all", "usage: prefs clear"},
        {"key return",
         "the key must be space, enter, tab, shift+tab, up, down, left, right, back or escape, not 'return'"},
        {"key", "wrong number of arguments; usage: key NAME"},
        {"key tab until Play", "wrong number of arguments; usage: key NAME"},
        {"wait", "usage: wait T"},
        {"wait -1", "the time must not be negative"},
        {"wait soon", "the time must be a decimal number"},
        {"frames 2.5", "the number of frames must be a whole number"},
        {"frames -1", "the number of frames must be a whole number of 0 or more"},
        {"frames 1-2", "the number of frames must be a whole number of 0 or more, not '1-2'"},
        {"frames -99999999999999999999", "must be a whole number of 0 or more"},
        {"expect timescale 1"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000"
         "00000000000000000000000000000000000000",
         "the time scale '1000000000000000000000000000000000000000...' is too large"},
        {"frames 216001", "the number of frames '216001' is too large: at most 216000"},
        {"frames 99999999999999999999999", "is too large: at most 216000"},
        {"wait 3600.5", "the time '3600.5' is too large: at most 3600 seconds"},
        {"seed 99999999999999999999999", "the seed '99999999999999999999999' is too large"},
        {"tap at 1", "usage: tap at X Y"},
        {"tap at one two", "X must be a decimal number, not 'one'"},
        {"press at 1 2 3", "usage: press at X Y"},
        {"move at", "usage: move at X Y"},
        {"drag Ball to 1", "usage: drag NODE to X Y"},
        {"drag Ball to", "usage: drag NODE to X Y"},
        {"drag Ball to x 1", "X must be a decimal number, not 'x'"},
        {"expect field Bar",
         "usage: expect field Class.field VALUE  or  expect field NODE Class.field VALUE"},
        {"expect field Bar Image 1", "bad field 'Image': expected Class.field"},
        {"expect active Ball \"ma\x01ybe\"", "expected yes or no, not 'ma\\x01ybe'"},
        {"tap \"Canvas//\x7f\"", "bad node 'Canvas//\\x7f': a path step is empty"},
        {"wait 1234567890123456789012345678901234567890123456789012345678901234567890",
         "the time '1234567890123456789012345678901234567890...' is too large"},
        {"expect", "expect needs scene, focus, text, active"},
        {"expect colour Ball red", "unknown 'expect colour'; expected scene, focus, text, active"},
        {"expect scene", "usage: expect scene NAME"},
        {"expect text Title", "usage: expect text NODE"},
        {"expect active Ball maybe", "expected yes or no, not 'maybe'"},
        {"expect count tag:Box", "usage: expect count"},
        {"expect count tag: 2", "the tag after tag: is missing"},
        {"expect count @Board 1", "expect count takes tag:TAG or a plain NAME"},
        {"expect count Crate two", "the count must be a whole number"},
        {"expect prefs Level", "usage: expect prefs KEY N"},
        {"expect prefs Level gone", "the stored value must be a whole number"},
        {"expect timescale fast", "the time scale must be a decimal number"},
        {"expect scale Ball", "usage: expect scale NODE X"},
        {"expect position Ball 1", "usage: expect position NODE X Y [TOL]"},
        {"expect position Ball 1 2 -0.1", "the tolerance must not be negative"},
        {"expect near Ball", "usage: expect near NODE1 NODE2 [TOL]"},
        {"expect fill Bar full", "the fill fraction must be a decimal number"},
        {"expect log", "usage: expect log"},
        {"expect sound", "usage: expect sound CLIP"},
        {"expect sound @Board.", "bad clip '@Board.'"},
        {"expect silent a b", "usage: expect silent CLIP"},
        {"expect playing tune", "usage: expect playing CLIP yes/no"},
        {"expect field score 1", "bad field 'score': expected Class.field"},
        {"expect field Board.items[0] 1", "bad field 'Board.items[0]'"},
        {"expect quit now", "usage: expect quit"},
        {"expect url https://x.org", "usage: expect url"},
        {"tap @", "bad node '@': a class name is missing"},
        {"tap @Board[x]", "bad node '@Board[x]'"},
        {"tap @Board.", "a field name is missing"},
        {"tap @Board.items[-1]", "bad node '@Board.items[-1]'"},
        {"tap tag:", "the tag is missing"},
        {"tap tag:Box[one]", "must be a whole number from 0"},
        {"tap button:Board", "expected button:Class.Operation"},
        {"tap button:.Play", "expected a class name before '.'"},
        {"tap button:Board.", "expected an operation name after '.'"},
        {"tap button:Board.Pick:", "the argument after ':' is missing"},
        {"tap Crate]", "']' without '['"},
        {"tap Crate[1x]", "must be a whole number from 0"},
        {"tap Canvas//Play", "a path step is empty"},
        {"tap /Play", "a path step is empty"},
        {"tap \"Play", "a quoted word is not closed"},
        {"tap \"Play\"x", "a quoted word must be followed by a blank"},
        {"tap Pl\"ay\"", "a quote may only begin a word"},
        {"expect log \"a \\t b\"", "a backslash must be followed by \", \\ or n"},
    };
    for (const Case& c : cases) {
        // The bad line is number 4 because blank lines and comments count too. The valid start
        // after it shows that parsing does not recover and hand back a script, and that an open
        // quote is reported on its own line instead of reaching into the next.
        std::string text = "load Board\n\n# line 3 is the bad one\n" + std::string(c.line) + "\nstart\n";
        ParsedScript parsed = parseScript(text, "bad.scn");
        EXPECT_FALSE(parsed.script) << c.line;
        // rfind from position 0 can match at the start and nowhere else, so this tests for a
        // prefix.
        EXPECT_EQ(parsed.error.rfind("bad.scn:4: ", 0), 0u) << c.line << " -> " << parsed.error;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.line << " -> " << parsed.error;
    }
}

TEST(ScenarioParser, EveryCommandReadsItsArguments) {
    const char* text = R"(# every command once
seed 42
rig 3 0 2.5
prefs set Level 3
prefs delete Level
prefs clear
load Board
start
tap button:Board.Pick:2
press "Ball"
move Goal
release
drag Ball Goal
key space
key back
wait 1.5
frames 10
expect scene Board
expect text Title "Hello there"
expect active Crate[1] no
expect count tag:Box 2
expect count Crate 2
expect prefs Level -4
expect prefs Level absent
expect timescale 0.5
expect scale Ball 1
expect position Ball -4 -3
expect position Ball -4 -3 0.5
expect near Ball Goal
expect near Ball Goal 8.1
expect fill Bar .25
expect log "played 1"
expect sound click
expect silent @Board.tunes[1]
expect playing @Board[1].tune yes
expect field Board[1].score 7
expect quit
expect url
tap at 100 200.5
press at 0 0
move at 1920 1080
drag Ball to 960 -1
expect field Bar Image.alpha 0.5
tap at[0]
)";
    ParsedScript parsed = parseScript(text, "all.scn");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& cmds = parsed.script->commands;
    // The usage identifies the table row, which shows that the right form was picked among those
    // with the same first words. The two expect count lines take different rows, as do prefs Level
    // -4 and prefs Level absent, whereas both expect position lines share one row with an optional
    // tolerance.
    const std::vector<std::string_view> usages = {
        "seed N",
        "rig V1 [V2 ...]",
        "prefs set KEY N",
        "prefs delete KEY",
        "prefs clear",
        "load SCENE",
        "start",
        "tap NODE",
        "press NODE",
        "move NODE",
        "release",
        "drag NODE1 NODE2",
        "key NAME",
        "key NAME",
        "wait T",
        "frames N",
        "expect scene NAME",
        "expect text NODE \"TEXT\"",
        "expect active NODE yes/no",
        "expect count tag:TAG N",
        "expect count NAME N",
        "expect prefs KEY N",
        "expect prefs KEY absent",
        "expect timescale X",
        "expect scale NODE X",
        "expect position NODE X Y [TOL]",
        "expect position NODE X Y [TOL]",
        "expect near NODE1 NODE2 [TOL]",
        "expect near NODE1 NODE2 [TOL]",
        "expect fill NODE X",
        "expect log \"LINE\"",
        "expect sound CLIP",
        "expect silent CLIP",
        "expect playing CLIP yes/no",
        "expect field Class.field VALUE",
        "expect quit",
        "expect url",
        "tap at X Y",
        "press at X Y",
        "move at X Y",
        "drag NODE to X Y",
        "expect field NODE Class.field VALUE",
        "tap NODE",
    };
    // The loop and the fixed indexes below read cmds without a bounds check, so a wrong size has
    // to stop the test here.
    ASSERT_EQ(cmds.size(), usages.size());
    for (size_t i = 0; i < usages.size(); ++i) EXPECT_EQ(cmds[i].row->usage, usages[i]) << "command " << i;

    EXPECT_EQ(cmds[0].line, 2);
    EXPECT_EQ(cmds[0].seed, 42u);
    EXPECT_EQ(cmds[1].numbers, (std::vector<double>{3, 0, 2.5}));
    EXPECT_EQ(cmds[2].word, "Level");
    // In button:Board.Pick:2 the part after the second colon is the operation's argument, kept as
    // text and not as a number.
    EXPECT_EQ(cmds[7].nodes[0].kind, NodeQuery::Kind::Button);
    EXPECT_EQ(cmds[7].nodes[0].argument, "2");
    EXPECT_EQ(cmds[8].nodes[0].steps, (std::vector<std::string>{"Ball"}));
    EXPECT_EQ(cmds[13].key, Key::Back);
    EXPECT_EQ(cmds[14].numbers[0], 1.5);
    EXPECT_EQ(cmds[17].word, "Hello there");
    EXPECT_EQ(cmds[18].nodes[0].index, 1u);
    EXPECT_FALSE(cmds[18].yes);
    EXPECT_EQ(cmds[19].word, "Box");
    EXPECT_EQ(cmds[21].numbers[0], -4);
    EXPECT_EQ(cmds[25].numbers, (std::vector<double>{-4, -3, 0.05}));  // the default tolerance
    EXPECT_EQ(cmds[26].numbers[2], 0.5);
    // expect near has no coordinates, so its tolerance comes first in numbers; in expect position
    // it follows X and Y at index 2.
    EXPECT_EQ(cmds[27].numbers, (std::vector<double>{0.05}));
    EXPECT_EQ(cmds[29].numbers[0], 0.25);
    // The place of the bracket decides what it counts: in @Board.tunes[1] it follows the field and
    // picks an element, in @Board[1].tune it follows the class and picks one of its objects.
    EXPECT_EQ(cmds[32].clip->field->element, 1u);
    EXPECT_EQ(cmds[33].clip->field->classIndex, 1u);
    EXPECT_TRUE(cmds[33].yes);
    EXPECT_EQ(cmds[34].field->className, "Board");
    EXPECT_EQ(cmds[34].field->classIndex, 1u);
    EXPECT_EQ(cmds[34].field->field, "score");
    EXPECT_EQ(cmds[37].numbers, (std::vector<double>{100, 200.5}));
    EXPECT_EQ(cmds[40].nodes[0].text, "Ball");
    EXPECT_EQ(cmds[40].numbers, (std::vector<double>{960, -1}));  // the view is checked when it runs
    EXPECT_EQ(cmds[41].nodes[0].text, "Bar");
    EXPECT_EQ(cmds[41].field->className, "Image");
    // The expected value stays text after parsing, because the field it is later compared with may
    // hold a number, yes or no, or a word.
    EXPECT_EQ(cmds[41].word, "0.5");
    EXPECT_EQ(cmds[42].nodes[0].steps, (std::vector<std::string>{"at"}));  // a node named like a keyword
}

// Left in place, the three bytes of the mark would join the first word and make load an unknown
// command, and a kept carriage return would become part of the scene name. The escape \xBF ends
// where it should because l is not a hex digit; before a letter from a to f the literal would have
// to be split.
TEST(ScenarioParser, ByteOrderMarkAndWindowsLineEndsAreNotPartOfCommands) {
    ParsedScript parsed = parseScript("\xEF\xBB\xBFload Board\r\nexpect scene Board\r\n", "w.scn");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ASSERT_EQ(parsed.script->commands.size(), 2u);
    EXPECT_EQ(parsed.script->commands[0].word, "Board");
    EXPECT_EQ(parsed.script->commands[1].line, 2);
}

// The message has a file name but no line number, since no single line is to blame.
TEST(ScenarioParser, FileWithoutCommandsIsAnError) {
    for (const char* text : {"", "\n\n", "# only comments\n   # and blanks\n", "\xEF\xBB\xBF"}) {
        ParsedScript parsed = parseScript(text, "empty.scn");
        EXPECT_FALSE(parsed.script) << text;
        EXPECT_EQ(parsed.error, "empty.scn: has no commands");
    }
}

TEST(ScenarioParser, EveryCommandIsInTheReference) {
    // docs/scenarios.md lists every command by its usage; a row added to the table must be described there.
    std::ifstream in(std::filesystem::path(MG_SOURCE_DIR) / "docs" / "scenarios.md");
    std::stringstream doc;
    doc << in.rdbuf();
    // A file that did not open leaves doc empty; stopping here gives one clear failure in place of
    // one for each table row.
    ASSERT_FALSE(doc.str().empty());
    // The bars and backticks are part of the search, so a usage must fill a table cell by itself.
    // Without them a short one such as start could be found in ordinary prose.
    for (const CommandRow& row : commandTable())
        EXPECT_NE(doc.str().find("| `" + std::string(row.usage) + "` |"), std::string::npos) << row.usage;
}

// The kind of file has to be settled before reading: a pipe without a writer would block and
// /dev/zero has no end. A mistake there may therefore show as a test that does not finish, not as
// a failed check.
TEST(ScenarioParser, FileThatCannotBeReadSaysSo) {
    test::TempDir dir;
    ASSERT_EQ(mkfifo((dir / "pipe.scn").c_str(), 0600), 0);  // would block a plain read for ever
    // 5u << 20 is 5 x 1048576 = 5242880 bytes, above the limit of 4 MiB, which is 4194304. The
    // content is one long comment, so without the limit the error would be about missing commands
    // and the comparison would still fail.
    test::writeText(dir / "huge.scn", std::string(5u << 20, '#'));
    const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
        {"/nonexistent/dir/none.scn", "(No such file or directory)"},
        {dir.path(), "(a directory)"},
        {dir / "pipe.scn", "(a named pipe)"},
        {"/dev/zero", "(a device)"},
        {dir / "huge.scn", "(too large: more than 4 MiB)"},
    };
    for (const auto& [file, why] : cases) {
        ParsedScript parsed = readScript(file);
        EXPECT_FALSE(parsed.script);
        EXPECT_EQ(parsed.error, file.string() + ": cannot be read " + why);
    }
}

}  // namespace
}  // namespace eng
