/*
 * Defines the scenario language as one table, and turns the words of a line into a Command through
 * it. The usage text of a row is both its documentation and its grammar: formOf derives from it
 * where the fixed words stand and how many arguments are allowed, and parseCommandWords uses that
 * to pick a row. The row's first function then reads the arguments into the Command, and its
 * second carries the Command out on a Player. Mistakes in the wording are thrown as
 * ScenarioSyntaxError, while a step that fails when run returns a Problem with the reason, and an
 * empty Problem means it passed.
 */
#include "platform/scenario/commands.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/random.h"
#include "platform/runtime/decimal.h"
#include "platform/scenario/key_names.h"
#include "platform/scenario/progress_steps.h"
#include "platform/scenario/ui_lookup.h"
#include "platform/services/log.h"

namespace eng {

namespace {

using Args = std::vector<std::string>;

// ---- reading arguments -------------------------------------------------------------------------------

[[noreturn]] void bad(std::string reason) { throw ScenarioSyntaxError{std::move(reason)}; }

std::string inSingle(const std::string& word) { return "'" + shownWord(word) + "'"; }

// Written as a plain decimal ([+-]digits[.digits]) or a whole number ([+-]digits), whether or not the value
// fits: a number too large to hold is "too large", not "not a number".
bool looksNumber(std::string_view word, bool whole) {
    if (!word.empty() && (word.front() == '+' || word.front() == '-')) word.remove_prefix(1);
    size_t point = word.find('.');
    if (whole && point != std::string_view::npos) return false;
    bool digits = false;
    for (size_t i = 0; i < word.size(); ++i) {
        // Only the first point is skipped, so "1.2.3" fails at its second one. "5." and ".5" pass;
        // a lone point or sign has no digit and fails.
        if (i == point) continue;
        if (word[i] < '0' || word[i] > '9') return false;
        digits = true;
    }
    return digits;
}

// Like the other readers in this group, returns a usable value or throws through bad, so the parse
// functions in the table need no error handling of their own.
NodeQuery nodeArg(const std::string& word) {
    std::string error;
    auto q = parseNodeQuery(word, error);
    if (!q) bad(error);
    return *q;
}

double numberArg(const std::string& word, const char* what) {
    auto v = parseDecimal(word);
    if (v && std::isfinite(*v)) return *v;
    // The word has no finite value at this point. If it still has the form of a number, its size
    // is to blame; "abc" or "1e5" does not have that form and gets the other message.
    if (looksNumber(word, false)) bad(std::string(what) + " " + inSingle(word) + " is too large");
    bad(std::string(what) + " must be a decimal number, not " + inSingle(word));
}

double nonNegativeArg(const std::string& word, const char* what) {
    double v = numberArg(word, what);
    if (v < 0) bad(std::string(what) + " must not be negative, not " + inSingle(word));
    return v;
}

// Both limits are inclusive. A lower limit of 0 also changes the wording and refuses any minus
// sign, so "-0" is rejected there although its value would be in range.
int64_t integerArg(const std::string& word, const char* what, int64_t lo, int64_t hi) {
    const bool negative = !word.empty() && word.front() == '-';
    if (!looksNumber(word, true) || (lo == 0 && negative))
        bad(std::string(what) + " must be a whole number" + (lo == 0 ? " of 0 or more" : "") + ", not " +
            inSingle(word));
    auto v = parseInteger(word);  // nothing when it does not fit in 64 bits
    // The form was checked above, so a missing value means the number does not fit in 64 bits, and
    // the sign tells which end it passed. "99999999999999999999" is too large here; the same
    // digits after a minus sign go on to the next test and are too small.
    if (v ? *v > hi : !negative)
        bad(std::string(what) + " " + inSingle(word) + " is too large: at most " + std::to_string(hi));
    // Covers the missing value as well, so the return below can rely on there being one.
    if (!v || *v < lo)
        bad(std::string(what) + " " + inSingle(word) + " is too small: at least " + std::to_string(lo));
    return *v;
}

bool yesNoArg(const std::string& word) {
    if (word == "yes") return true;
    if (word == "no") return false;
    bad("expected yes or no, not " + inSingle(word));
}

Key keyArg(const std::string& word) {
    if (std::optional<Key> k = keyNamed(word)) return *k;
    std::string names;
    // Builds the list from kKeyNames, so the message follows that table: commas between the names
    // and " or " before the last.
    for (size_t i = 0; i < std::size(kKeyNames); ++i)
        names += std::string(i == 0                          ? ""
                             : i + 1 == std::size(kKeyNames) ? " or "
                                                             : ", ") +
                 std::string(kKeyNames[i].name);
    bad("the key must be " + names + ", not " + inSingle(word));
}

ClipQuery clipArg(const std::string& word) {
    std::string error;
    auto c = parseClipQuery(word, error);
    if (!c) bad(error);
    return *c;
}

FieldPath fieldArg(const std::string& word) {
    std::string error;
    auto f = parseFieldPath(word, false, error);
    if (!f) bad(error);
    return *f;
}

double timeArg(const std::string& word) {
    // Negative times are refused first, with their own message; a time of exactly kMaxWaitSeconds
    // is still accepted.
    double t = nonNegativeArg(word, "the time");
    if (t > kMaxWaitSeconds)
        bad("the time " + inSingle(word) + " is too large: at most " + formatDecimal(kMaxWaitSeconds) +
            " seconds");
    return t;
}

// The limits for whole numbers that travel through Command::numbers, which holds doubles. A double
// represents each 32-bit whole number exactly, so the casts back to int in the table lose nothing.
constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();

// ---- running: messages ---------------------------------------------------------------------------------

std::string num(double v) { return formatDecimal(v); }
std::string num(float v) { return formatDecimal(v); }

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string yesNo(bool b) { return b ? "yes" : "no"; }

// Quotes at most six items and counts the rest, which keeps a failure message short: eight items
// show the first six and then " and 2 more". The caller supplies the text for an empty list.
std::string listed(const std::vector<std::string>& items, const char* none) {
    if (items.empty()) return none;
    constexpr size_t kShown = 6;
    std::string out;
    for (size_t i = 0; i < items.size() && i < kShown; ++i) out += (i ? ", " : "") + inQuotes(items[i]);
    if (items.size() > kShown) out += " and " + std::to_string(items.size() - kShown) + " more";
    return out;
}

// The lookup's own reason finishes the sentence after "found", so it has to read as a phrase
// there.
Problem notFound(const NodeQuery& q, const NodeLookup& l) {
    return "expected a node matching " + q.text + ", found " + l.problem;
}

// Compares a field's value with the word written in the scenario.
Problem compareField(const std::string& what, const Value& v, const std::string& want) {
    // Repeats the wanted word just as the scenario wrote it, not as a parsed value, so the message
    // can be matched to the line.
    auto mismatch = [&](const std::string& found) -> Problem {
        return "expected " + what + " " + want + ", found " + found;
    };
    if (auto* b = std::get_if<bool>(&v)) {
        // Any word but yes or no can never match a yes/no field, so the message adds the field's
        // kind to show that the scenario is at fault and not only the value.
        if (want != "yes" && want != "no") return mismatch(yesNo(*b) + " (a yes/no field)");
        return (want == "yes") == *b ? Problem() : mismatch(yesNo(*b));
    }
    if (std::holds_alternative<int>(v) || std::holds_alternative<float>(v)) {
        auto* i = std::get_if<int>(&v);
        // Whole and real fields are both compared as doubles. A float rarely equals the decimal
        // written for it (0.1f widens to about 0.1000000015), hence the tolerance of 1e-4 below.
        // The text for the message is made from the original type, so it shows no digits that come
        // from widening.
        double have = i ? double(*i) : double(std::get<float>(v));
        std::string shown = i ? std::to_string(*i) : num(std::get<float>(v));
        auto expected = parseDecimal(want);
        if (!expected) return mismatch(shown + " (a number field)");
        return std::abs(have - *expected) <= 1e-4 ? Problem() : mismatch(shown);
    }
    if (auto* s = std::get_if<std::string>(&v)) return *s == want ? Problem() : mismatch(inQuotes(*s));
    // Reached when the Value holds none of the types tried above.
    return mismatch("no value");
}

// The result of a step that passed. Returning it from a lambda makes the deduced return type
// Problem; lambdas that also return a message string have to spell out that type.
Problem none() { return std::nullopt; }

// Expects X and Y as the first two entries of numbers, so a parse function whose row uses this
// must store them there.
Vec2 point(const Command& c) { return {float(c.numbers[0]), float(c.numbers[1])}; }

// Shared by the tag and name forms of expect count. The query is built directly instead of being
// parsed from text: the word is put in both the tag and the steps, and kind says which of them is
// meant.
Problem expectCount(const Command& c, Player& p, NodeQuery::Kind kind, const char* how) {
    NodeQuery q;
    q.kind = kind;
    q.tag = c.word;
    q.steps = {c.word};
    size_t n = findAllNodes(p.engine(), q).size();
    if (double(n) == c.numbers[0]) return none();
    return "expected " + num(c.numbers[0]) + " active nodes " + how + c.word + ", found " + std::to_string(n);
}

// Serves both expect sound and expect silent, which differ only in wantStarted. An unknown clip
// fails the step in both cases, so a misspelt name cannot pass as silent.
Problem expectSounds(const Command& c, Player& p, bool wantStarted) {
    std::string why;
    if (!soundAvailable(why)) return "expected to check sound " + c.clip->text + ", found " + why;
    auto name = clipName(p.engine(), *c.clip, why);
    if (!name) return "expected a clip " + c.clip->text + ", found " + why;
    // Taken only after the clip has been resolved, so a step that fails on its clip name returns
    // before it asks for the started sounds.
    std::vector<std::string> started = p.takeSoundsStarted();
    bool began = std::find(started.begin(), started.end(), *name) != started.end();
    if (wantStarted)
        return began ? none() : "expected sound " + *name + ", found " + listed(started, "no sound started");
    return !began ? none() : "expected " + *name + " silent, found it started";
}

// Serves both expect field rows. The form without a node leaves c.nodes empty, which passes a null
// node to fieldValue and leaves the node out of the message.
Problem expectField(const Command& c, Player& p) {
    const NodeQuery* on = c.nodes.empty() ? nullptr : &c.nodes[0];
    Value v;
    if (Problem problem = p.fieldValue(*c.field, v, on)) return problem;
    return compareField(on ? on->text + " " + c.field->text : c.field->text, v, c.word);
}

// ---- the table -----------------------------------------------------------------------------------------

// Parse functions for commands without arguments, or with one word kept as it is.
void noArgs(const Args&, Command&) {}
// Indexing without a check is sound here and in the rows below, because parseCommandWords calls a
// parse function only when the number of arguments fits the row's usage.
void oneWord(const Args& a, Command& c) { c.word = a[0]; }
void oneNode(const Args& a, Command& c) { c.nodes = {nodeArg(a[0])}; }
void twoNumbers(const Args& a, Command& c) { c.numbers = {numberArg(a[0], "X"), numberArg(a[1], "Y")}; }

// Each row holds the usage, the help, the parse function and the function that runs the step. In a
// usage, a word made only of lower-case letters is a fixed word, so a placeholder needs some other
// character, as NODE or yes/no has. Fixed words are removed before parsing, and the indexes into
// the arguments count only what remains. Row order matters only between rows with equally many
// fixed words that accept the same number of arguments.
const CommandRow kCommands[] = {
    {"seed N", "seeds the game's random generator (and drops rigged values not yet drawn)",
     [](const Args& a, Command& c) {
         auto n = parseUnsigned(a[0]);
         // Separates a number that overflows from one that is malformed: 18446744073709551616 is
         // one too many for 64 bits and is called too large, while "-5" and "1.5" get the message
         // below.
         if (!n && looksNumber(a[0], true) && a[0].front() != '-')
             bad("the seed " + inSingle(a[0]) + " is too large: at most " +
                 std::to_string(std::numeric_limits<uint64_t>::max()));
         if (!n) bad("the seed must be a whole number of 0 or more, not " + inSingle(a[0]));
         // Kept in a field of its own and not in numbers, because a double cannot hold each 64-bit
         // value exactly: 2^53 + 1 would already change.
         c.seed = *n;
     },
     [](const Command& c, Player& p) {
         p.engine().random().seed(c.seed);
         return none();
     }},
    {"rig V1 [V2 ...]", "the next game draws return these values, in order",
     [](const Args& a, Command& c) {
         // The usage ends in "...", so there is at least one value and no upper limit on how many
         // follow.
         for (const auto& w : a) c.numbers.push_back(numberArg(w, "a rigged value"));
     },
     [](const Command& c, Player& p) {
         p.engine().random().rig(c.numbers);
         return none();
     }},
    {"prefs set KEY N", "stores a whole number",
     [](const Args& a, Command& c) {
         c.word = a[0];
         c.numbers = {double(integerArg(a[1], "the value", kIntMin, kIntMax))};
     },
     [](const Command& c, Player& p) {
         p.engine().prefs().setInt(c.word, int(c.numbers[0]));
         return none();
     }},
    {"prefs delete KEY", "removes a key", oneWord,
     [](const Command& c, Player& p) {
         p.engine().prefs().remove(c.word);
         return none();
     }},
    {"prefs clear", "empties the store", noArgs,
     [](const Command&, Player& p) {
         p.engine().prefs().clear();
         return none();
     }},
    {"progress sample", "adds a made-up month of play to the record, for the child playing now", noArgs,
     [](const Command&, Player& p) { return addSampleMonth(p); }},
    {"type \"TEXT\"", "types the text into the field that takes it (1 frame)", oneWord,
     [](const Command& c, Player& p) {
         typeText(p, c.word);
         return none();
     }},
    {"load SCENE", "loads the scene as the app does, then runs one frame", oneWord,
     [](const Command& c, Player& p) { return p.load(c.word); }},
    {"start", "the same for the first scene of the build list (or --scene)", noArgs,
     [](const Command&, Player& p) { return p.start(); }},
    {"tap at X Y", "presses at that point of the view in one frame and releases in the next", twoNumbers,
     [](const Command& c, Player& p) { return p.tapAt(point(c)); }},
    {"tap NODE", "presses at the node's place in one frame and releases there in the next", oneNode,
     [](const Command& c, Player& p) { return p.tap(c.nodes[0]); }},
    {"press at X Y", "presses at that point of the view (1 frame)", twoNumbers,
     [](const Command& c, Player& p) { return p.pressAt(point(c)); }},
    {"press NODE", "presses at the node's place (1 frame)", oneNode,
     [](const Command& c, Player& p) { return p.press(c.nodes[0]); }},
    {"release", "releases where the pointer is (1 frame)", noArgs,
     [](const Command&, Player& p) {
         p.release();
         return none();
     }},
    {"move at X Y", "moves the pointer to that point of the view over 10 frames", twoNumbers,
     [](const Command& c, Player& p) { return p.moveAt(point(c)); }},
    {"move NODE", "moves the pointer, pressed or not, to the node's place over 10 frames", oneNode,
     [](const Command& c, Player& p) { return p.move(c.nodes[0]); }},
    {"drag NODE to X Y", "press at NODE, move to that point of the view over 10 frames, release",
     [](const Args& a, Command& c) {
         // The word "to" is fixed and has been removed, so X and Y are a[1] and a[2]. They go to
         // the front of numbers, where point looks for them.
         c.nodes = {nodeArg(a[0])};
         c.numbers = {numberArg(a[1], "X"), numberArg(a[2], "Y")};
     },
     [](const Command& c, Player& p) { return p.dragTo(c.nodes[0], point(c)); }},
    {"drag NODE1 NODE2", "press at NODE1, move to NODE2 over 10 frames, release",
     [](const Args& a, Command& c) {
         c.nodes = {nodeArg(a[0]), nodeArg(a[1])};
     },
     [](const Command& c, Player& p) { return p.drag(c.nodes[0], c.nodes[1]); }},
    {"key NAME", "the key is pressed in one frame; a choice it makes reaches the scene before the next step",
     [](const Args& a, Command& c) { c.key = keyArg(a[0]); },
     [](const Command& c, Player& p) {
         p.key(c.key);
         return none();
     }},
    {"key NAME until focus NODE", "presses the key, a frame apart, until the highlight is on NODE",
     [](const Args& a, Command& c) {
         // The words "until" and "focus" are gone by now, which makes the node a[1] although it is
         // the fifth word of the line.
         c.key = keyArg(a[0]);
         c.nodes = {nodeArg(a[1])};
     },
     [](const Command& c, Player& p) { return p.keyUntilFocus(c.key, c.nodes[0]); }},
    {"wait until focus NODE", "runs frames until the highlight is on NODE, for at most a minute", oneNode,
     [](const Command& c, Player& p) { return p.waitUntilFocus(c.nodes[0], 60); }},
    {"wait T", "runs frames for T seconds of real time",
     [](const Args& a, Command& c) { c.numbers = {timeArg(a[0])}; },
     [](const Command& c, Player& p) {
         p.wait(c.numbers[0]);
         return none();
     }},
    {"wait for NODE T", "runs frames until the node is at a place a tap reaches, at most T seconds",
     [](const Args& a, Command& c) {
         c.nodes = {nodeArg(a[0])};
         c.numbers = {timeArg(a[1])};
     },
     [](const Command& c, Player& p) { return p.waitFor(c.nodes[0], c.numbers[0]); }},
    {"frames N", "runs N frames",
     [](const Args& a, Command& c) {
         // Zero is allowed and asks for no frames; the upper limit stops a mistyped count from
         // running on without end.
         c.numbers = {double(integerArg(a[0], "the number of frames", 0, kMaxFrames))};
     },
     [](const Command& c, Player& p) {
         p.frames(long(c.numbers[0]));
         return none();
     }},

    {"expect scene NAME", "the running scene is NAME", oneWord,
     [](const Command& c, Player& p) -> Problem {
         const std::string& now = p.engine().scenes().currentName();
         if (now == c.word) return none();
         // An empty name is spelled out as "no scene", since the message would otherwise end after
         // "found".
         return "expected scene " + c.word + ", found " + (now.empty() ? std::string("no scene") : now);
     }},
    {"expect focus NODE", "the highlight is on NODE", oneNode,
     [](const Command& c, Player& p) { return p.focusIs(c.nodes[0]); }},
    {"expect text NODE \"TEXT\"", "the node's label (or its first labelled descendant) shows exactly TEXT",
     [](const Args& a, Command& c) {
         c.nodes = {nodeArg(a[0])};
         c.word = a[1];
     },
     [](const Command& c, Player& p) -> Problem {
         std::string text;
         // A failed lookup is returned as it stands, so the text is compared only when it was
         // really read.
         if (Problem problem = p.text(c.nodes[0], text)) return problem;
         if (text == c.word) return none();
         return "expected text " + inQuotes(c.word) + " on " + c.nodes[0].text + ", found " + inQuotes(text);
     }},
    {"expect active NODE yes/no", "the node is found (active in the scene) or not",
     [](const Args& a, Command& c) {
         c.nodes = {nodeArg(a[0])};
         c.yes = yesNoArg(a[1]);
     },
     [](const Command& c, Player& p) -> Problem {
         // A lookup that fails for whatever reason counts as not active, so a misspelt node
         // satisfies "no". Its reason is not shown.
         bool active = bool(p.node(c.nodes[0]));
         if (active == c.yes) return none();
         return "expected " + c.nodes[0].text + " active " + yesNo(c.yes) + ", found " + yesNo(active);
     }},
    {"expect count tag:TAG N", "N active nodes have that tag",
     [](const Args& a, Command& c) {
         c.word = a[0].substr(4);  // the row is only chosen for a word that starts with tag:
         // "tag:" alone still fits the row's prefix, so an empty tag has to be caught here.
         if (c.word.empty()) bad("the tag after tag: is missing");
         c.numbers = {double(integerArg(a[1], "the count", 0, kIntMax))};
     },
     [](const Command& c, Player& p) { return expectCount(c, p, NodeQuery::Kind::Tag, "tagged "); }},
    {"expect count NAME N", "N active nodes have that name",
     [](const Args& a, Command& c) {
         c.word = a[0];
         // Refuses the longer ways of naming a node, because the count compares one plain name. A
         // word starting with "tag:" does not get this far: the row above has one more fixed part
         // and wins.
         if (c.word.starts_with("@") || c.word.starts_with("button:") ||
             c.word.find('/') != std::string::npos)
             bad("expect count takes tag:TAG or a plain NAME, not " + inSingle(c.word));
         c.numbers = {double(integerArg(a[1], "the count", 0, kIntMax))};
     },
     [](const Command& c, Player& p) { return expectCount(c, p, NodeQuery::Kind::Name, "named "); }},
    {"expect prefs KEY absent", "the store has no KEY", oneWord,
     [](const Command& c, Player& p) -> Problem {
         // "absent" is a fixed word in this row, so the line matches three literals against two
         // for the row below and is never read as a number.
         if (!p.engine().prefs().has(c.word)) return none();
         return "expected prefs " + c.word + " absent, found " +
                std::to_string(p.engine().prefs().getInt(c.word));
     }},
    {"expect prefs KEY N", "the store holds N under KEY",
     [](const Args& a, Command& c) {
         c.word = a[0];
         c.numbers = {double(integerArg(a[1], "the stored value", kIntMin, kIntMax))};
     },
     [](const Command& c, Player& p) -> Problem {
         Preferences& prefs = p.engine().prefs();
         std::string want = "expected prefs " + c.word + " " + num(c.numbers[0]) + ", found ";
         // Asked before getInt, so a missing key is reported as absent and not as whatever number
         // the store gives for it.
         if (!prefs.has(c.word)) return want + "absent";
         int v = prefs.getInt(c.word);
         if (double(v) == c.numbers[0]) return none();
         return want + std::to_string(v);
     }},
    {"expect timescale X", "the time scale is X, within 1e-4",
     [](const Args& a, Command& c) { c.numbers = {numberArg(a[0], "the time scale")}; },
     [](const Command& c, Player& p) -> Problem {
         double s = p.engine().time().scale();
         if (std::abs(s - c.numbers[0]) <= 1e-4) return none();
         return "expected timescale " + num(c.numbers[0]) + ", found " + num(s);
     }},
    {"expect scale NODE X", "the node's local scale x is X, within 0.01",
     [](const Args& a, Command& c) {
         c.nodes = {nodeArg(a[0])};
         c.numbers = {numberArg(a[1], "the scale")};
     },
     [](const Command& c, Player& p) -> Problem {
         NodeLookup l = p.node(c.nodes[0]);
         if (!l) return notFound(c.nodes[0], l);
         // Only x is compared, so a node stretched along y alone still passes.
         float s = l.node->localScale().x;
         if (std::abs(s - c.numbers[0]) <= 0.01) return none();
         return "expected scale " + num(c.numbers[0]) + " on " + c.nodes[0].text + ", found " + num(s);
     }},
    {"expect position NODE X Y [TOL]", "the node's world position lies within TOL (default 0.05) of (X, Y)",
     [](const Args& a, Command& c) {
         c.nodes = {nodeArg(a[0])};
         // Three arguments mean that TOL was left out, and the default is stored instead. The run
         // function can then read numbers[2] without asking.
         c.numbers = {numberArg(a[1], "X"), numberArg(a[2], "Y"),
                      a.size() == 4 ? nonNegativeArg(a[3], "the tolerance") : 0.05};
     },
     [](const Command& c, Player& p) -> Problem {
         NodeLookup l = p.node(c.nodes[0]);
         if (!l) return notFound(c.nodes[0], l);
         Vec3 at = l.node->position();
         double dx = at.x - c.numbers[0], dy = at.y - c.numbers[1];
         // Measures a circle and not a box, and leaves z out. With the default of 0.05 around (1,
         // 2), a node at (1.03, 2.03) is about 0.042 away and passes, while (1.04, 2.04) is about
         // 0.057 away and fails although each axis is within 0.05. The extra 1e-9 absorbs rounding
         // at the edge.
         if (std::sqrt(dx * dx + dy * dy) <= c.numbers[2] + 1e-9) return none();
         return "expected " + c.nodes[0].text + " at (" + num(c.numbers[0]) + ", " + num(c.numbers[1]) +
                ") within " + num(c.numbers[2]) + ", found (" + num(at.x) + ", " + num(at.y) + ")";
     }},
    {"expect near NODE1 NODE2 [TOL]", "the two world positions lie within TOL (default 0.05) of each other",
     [](const Args& a, Command& c) {
         c.nodes = {nodeArg(a[0]), nodeArg(a[1])};
         // As for expect position, the default takes the place of a missing TOL, so numbers[0] is
         // set in either case.
         c.numbers = {a.size() == 3 ? nonNegativeArg(a[2], "the tolerance") : 0.05};
     },
     [](const Command& c, Player& p) -> Problem {
         NodeLookup a = p.node(c.nodes[0]);
         if (!a) return notFound(c.nodes[0], a);
         // The second node is looked up only once the first is found, so when both are missing the
         // message names NODE1.
         NodeLookup b = p.node(c.nodes[1]);
         if (!b) return notFound(c.nodes[1], b);
         float d = distance(a.node->position(), b.node->position());
         if (d <= c.numbers[0] + 1e-9) return none();
         return "expected " + c.nodes[0].text + " within " + num(c.numbers[0]) + " of " + c.nodes[1].text +
                ", found them " + num(d) + " apart";
     }},
    {"expect fill NODE X", "the node's image shows the fill fraction X, within 0.01",
     [](const Args& a, Command& c) {
         c.nodes = {nodeArg(a[0])};
         c.numbers = {numberArg(a[1], "the fill fraction")};
     },
     [](const Command& c, Player& p) -> Problem {
         NodeLookup l = p.node(c.nodes[0]);
         if (!l) return notFound(c.nodes[0], l);
         std::string why;
         auto fill = fillFraction(*l.node, why);
         // A node without a usable fill fails with the reason from fillFraction, which keeps it
         // apart from an image showing the wrong amount.
         if (!fill) return "expected an image on " + c.nodes[0].text + ", found " + why;
         if (std::abs(*fill - c.numbers[0]) <= 0.01) return none();
         return "expected fill " + num(c.numbers[0]) + " on " + c.nodes[0].text + ", found " + num(*fill);
     }},
    {"expect log \"LINE\"", "this exact diagnostic line was written since the previous expect log", oneWord,
     [](const Command& c, Player& p) -> Problem {
         std::vector<std::string> lines = p.takeLogLines();
         // The whole line must be equal; part of it is not enough. On failure the new lines are
         // listed, which makes the right text easy to copy.
         if (std::find(lines.begin(), lines.end(), c.word) != lines.end()) return none();
         return "expected log line " + inQuotes(c.word) + ", found " + listed(lines, "no new lines");
     }},
    {"expect sound CLIP", "the clip started playing since the previous expect sound or expect silent",
     [](const Args& a, Command& c) { c.clip = clipArg(a[0]); },
     [](const Command& c, Player& p) { return expectSounds(c, p, true); }},
    {"expect silent CLIP", "the clip did not start playing since the previous expect sound or expect silent",
     [](const Args& a, Command& c) { c.clip = clipArg(a[0]); },
     [](const Command& c, Player& p) { return expectSounds(c, p, false); }},
    {"expect playing CLIP yes/no", "some source is playing that clip now",
     [](const Args& a, Command& c) {
         c.clip = clipArg(a[0]);
         c.yes = yesNoArg(a[1]);
     },
     [](const Command& c, Player& p) -> Problem {
         std::string why;
         if (!soundAvailable(why)) return "expected to check sound " + c.clip->text + ", found " + why;
         auto name = clipName(p.engine(), *c.clip, why);
         if (!name) return "expected a clip " + c.clip->text + ", found " + why;
         // Asks about the present moment and does not call takeSoundsStarted, so this step leaves
         // the started sounds for the next expect sound or expect silent.
         bool playing = clipPlaying(p.engine(), *name);
         if (playing == c.yes) return none();
         return "expected " + *name + " playing " + yesNo(c.yes) + ", found " + yesNo(playing);
     }},
    {"expect field Class.field VALUE",
     "a field of the first live component of that class, or a class-wide one",
     [](const Args& a, Command& c) {
         // This row and the next have the same fixed words, so only the number of arguments tells
         // them apart: two here, three when a node comes first.
         c.field = fieldArg(a[0]);
         c.word = a[1];
     },
     expectField},
    {"expect field NODE Class.field VALUE", "a field of the component of that class on NODE",
     [](const Args& a, Command& c) {
         c.nodes = {nodeArg(a[0])};
         c.field = fieldArg(a[1]);
         c.word = a[2];
     },
     expectField},
    {"expect quit", "the app has asked to quit", noArgs,
     [](const Command&, Player& p) -> Problem {
         if (p.app().quitRequested()) return none();
         return std::string("expected the app to ask to quit, found it did not");
     }},
    {"expect url", "the maker's website was opened", noArgs,
     [](const Command&, Player& p) -> Problem {
         if (p.urlOpened()) return none();
         return "expected the website " + p.engine().settings().website + " opened, found " +
                listed(p.engine().device().openedUrls(), "no address opened");
     }},
    {"expect progress answers N", "the record holds N answers",
     [](const Args& a, Command& c) { c.numbers = {double(integerArg(a[0], "the count", 0, kIntMax))}; },
     [](const Command& c, Player& p) { return expectProgressAnswers(p, int64_t(c.numbers[0])); }},
    {"expect progress answer K \"TEXT\"",
     "the K-th answer (from 0; -1 the last) reads \"game level: question -> answer (right)\"",
     [](const Args& a, Command& c) {
         // The one progress step that accepts a negative number, since places can be counted from
         // the end.
         c.numbers = {double(integerArg(a[0], "the answer's place", kIntMin, kIntMax))};
         c.word = a[1];
     },
     [](const Command& c, Player& p) { return expectProgressAnswer(p, int64_t(c.numbers[0]), c.word); }},
    {"expect progress plays N", "the record holds N games played",
     [](const Args& a, Command& c) { c.numbers = {double(integerArg(a[0], "the count", 0, kIntMax))}; },
     [](const Command& c, Player& p) { return expectProgressPlays(p, int64_t(c.numbers[0])); }},
};

// ---- matching a line to a row --------------------------------------------------------------------------

struct Literal {
    size_t pos = 0;  // in the line
    std::string word;
    bool prefix = false;  // `tag:TAG`: the word starts with "tag:" and is also an argument
};

// What matching needs to know about a row, worked out once from its usage. A prefix literal such
// as "tag:" is listed in literals and also counted in required, because the word that carries it
// is passed on as an argument.
struct Form {
    const CommandRow* row = nullptr;
    std::vector<Literal> literals;
    size_t required = 0;
    size_t optional = 0;
    bool repeats = false;
};

// Only the letters a to z count, which makes "yes/no", "Class.field" and a quoted "TEXT" arguments
// and not fixed words.
bool isLiteral(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Walks the usage word by word, with pos following the place each word will have in a scenario
// line. "expect count tag:TAG N" gives the literals expect at 0, count at 1 and the prefix "tag:"
// at 2, with two required arguments: the tag word and N.
Form formOf(const CommandRow& row) {
    Form f;
    f.row = &row;
    size_t pos = 0;
    int depth = 0;
    std::string_view usage = row.usage;
    while (!usage.empty()) {
        size_t blank = usage.find(' ');
        std::string_view word = usage.substr(0, blank);
        // After the last word there is no blank left, so usage becomes empty and ends the loop.
        usage = blank == std::string_view::npos ? std::string_view() : usage.substr(blank + 1);
        if (word.empty()) continue;
        bool opens = word.front() == '[';
        if (opens) {
            ++depth;
            word.remove_prefix(1);
        }
        // Read after the opening bracket is counted and before the closing one is, so a word like
        // "[TOL]", which does both, is still optional.
        bool optional = depth > 0;
        bool closes = !word.empty() && word.back() == ']';
        if (closes) word.remove_suffix(1);
        size_t colon = word.find(':');
        if (word.find("...") != std::string_view::npos) {
            // "..." stands for more of the same and is no word of its own, so it moves no position
            // and adds to no count. "rig V1 [V2 ...]" ends with one required argument, one
            // optional and no upper limit.
            f.repeats = true;
        } else if (!optional && isLiteral(word)) {
            f.literals.push_back({pos++, std::string(word), false});
        } else if (!optional && colon != std::string_view::npos && isLiteral(word.substr(0, colon))) {
            // Keeps the colon in the literal, so "tag:coin" fits and a node that is merely named
            // "tag" does not.
            f.literals.push_back({pos++, std::string(word.substr(0, colon + 1)), true});
            ++f.required;
        } else {
            ++(optional ? f.optional : f.required);
            ++pos;
        }
        if (closes) --depth;
    }
    return f;
}

const std::vector<Form>& forms() {
    // Built on the first call and not changed afterwards, so the pointers to its elements that
    // parseCommandWords collects stay valid. The rows that the forms point to live as long as the
    // program.
    static const std::vector<Form> all = [] {
        std::vector<Form> out;
        for (const CommandRow& row : kCommands) out.push_back(formOf(row));
        return out;
    }();
    return all;
}

bool literalsFit(const Form& f, const Args& words) {
    for (const Literal& l : f.literals) {
        // A line too short to reach a fixed word does not fit. Spare words are ignored here; the
        // argument count is checked later, which allows a better message.
        if (l.pos >= words.size()) return false;
        if (l.prefix ? !words[l.pos].starts_with(l.word) : words[l.pos] != l.word) return false;
    }
    return true;
}

// Prefix literals are left out because their words are arguments too, and subtracting them would
// make the count one too low.
size_t plainLiterals(const Form& f) {
    return size_t(
        std::count_if(f.literals.begin(), f.literals.end(), [](const Literal& l) { return !l.prefix; }));
}

// The last separator is the caller's choice: three items with " or " read "a, b or c", and a
// single item gets none.
std::string joinOr(const std::vector<std::string>& items, const char* last) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += i + 1 == items.size() ? last : ", ";
        out += items[i];
    }
    return out;
}

// No row carries the line's literal words: say what may follow its first word.
[[noreturn]] void noRow(const Args& words) {
    // Collects the fixed second words of the rows that share the first word. Requires at least one
    // word, as the lookups below read words[0].
    std::vector<std::string> next;
    bool family = false;
    for (const Form& f : forms()) {
        if (f.literals.empty() || f.literals[0].word != words[0]) continue;
        family = true;
        // Several rows can share a second word, as the expect field rows do, so each is listed
        // once. A row whose second word is an argument has nothing to suggest.
        if (f.literals.size() > 1 && f.literals[1].pos == 1 && !f.literals[1].prefix &&
            std::find(next.begin(), next.end(), f.literals[1].word) == next.end())
            next.push_back(f.literals[1].word);
    }
    if (!family) bad("unknown command " + inSingle(words[0]));
    if (words.size() == 1) bad(words[0] + " needs " + joinOr(next, " or "));
    bad("unknown " + inSingle(words[0] + " " + words[1]) + "; expected " + joinOr(next, " or "));
}

}  // namespace

std::span<const CommandRow> commandTable() { return kCommands; }

// Chooses the row in two passes: first the rows with the most fixed words that fit the line, then
// the first of those that accepts the number of arguments. "wait until focus X" fits both "wait T"
// and "wait until focus NODE", and the second wins by three literals to one. Expects at least one
// word and throws when no row can be used.
Command parseCommandWords(const Args& words) {
    std::vector<const Form*> fitting;
    size_t most = 0;
    for (const Form& f : forms()) {
        if (!literalsFit(f, words)) continue;
        // A better match discards the weaker ones, even if its argument count later turns out
        // wrong. "wait for X" is therefore answered with the usage of "wait for NODE T" and not
        // with that of "wait T".
        if (f.literals.size() > most) fitting.clear(), most = f.literals.size();
        if (f.literals.size() == most) fitting.push_back(&f);
    }
    if (fitting.empty()) noRow(words);
    for (const Form* f : fitting) {
        // For "expect field Hero.lives 3" there are four words and two plain literals, so two are
        // given. That suits the row without a node; the one with a node needs three and is passed
        // over.
        const size_t given = words.size() - plainLiterals(*f);
        if (given < f->required || (!f->repeats && given > f->required + f->optional)) continue;
        Args args;
        // Drops the plain fixed words and keeps the rest in order. A prefix word is kept whole,
        // which is why the tag row cuts "tag:" off itself.
        for (size_t i = 0; i < words.size(); ++i)
            if (std::none_of(f->literals.begin(), f->literals.end(),
                             [i](const Literal& l) { return l.pos == i && !l.prefix; }))
                args.push_back(words[i]);
        Command c;
        // The Command remembers its row, so it can later be run without being matched again.
        c.row = f->row;
        f->row->parse(args, c);
        return c;
    }
    // Reached when the fixed words fit but no candidate takes this many arguments, so each
    // candidate's usage is offered.
    std::vector<std::string> usages;
    for (const Form* f : fitting) usages.emplace_back(f->row->usage);
    // The help describes a single row, so it is added only when there is just one candidate.
    std::string help = fitting.size() == 1 ? " (" + std::string(fitting[0]->row->help) + ")" : "";
    bad("wrong number of arguments; usage: " + joinOr(usages, "  or  ") + help);
}

}  // namespace eng
