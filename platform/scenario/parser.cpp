#include "platform/scenario/parser.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/runtime/decimal.h"

namespace eng {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

using Words = std::vector<std::string>;

// Thrown inside the parser only, caught per line.
struct Bad {
    std::string reason;
};

void arity(const Words& w, size_t min, size_t max, const char* usage) {
    if (w.size() < min || w.size() > max)
        throw Bad{"wrong number of arguments; usage: " + std::string(usage)};
}

NodeQuery nodeArg(const std::string& word) {
    std::string error;
    auto q = parseNodeQuery(word, error);
    if (!q) throw Bad{error};
    return *q;
}

double numberArg(const std::string& word, const char* what) {
    auto v = parseDecimal(word);
    if (!v) throw Bad{std::string(what) + " must be a decimal number, not '" + word + "'"};
    return *v;
}

double nonNegativeArg(const std::string& word, const char* what) {
    double v = numberArg(word, what);
    if (v < 0) throw Bad{std::string(what) + " must not be negative, not '" + word + "'"};
    return v;
}

int64_t integerArg(const std::string& word, const char* what, int64_t lo, int64_t hi) {
    auto v = parseInteger(word);
    if (!v || *v < lo || *v > hi) {
        throw Bad{std::string(what) + " must be a whole number" + (lo == 0 ? " of 0 or more" : "") +
                  ", not '" + word + "'"};
    }
    return *v;
}

bool yesNoArg(const std::string& word) {
    if (word == "yes") return true;
    if (word == "no") return false;
    throw Bad{"expected yes or no, not '" + word + "'"};
}

ClipQuery clipArg(const std::string& word) {
    std::string error;
    auto c = parseClipQuery(word, error);
    if (!c) throw Bad{error};
    return *c;
}

constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();

Command parseExpect(const Words& w) {
    Command c;
    if (w.size() < 2) throw Bad{"expect needs what to check, e.g. expect scene NAME"};
    const std::string& what = w[1];
    if (what == "scene") {
        arity(w, 3, 3, "expect scene NAME");
        c.op = Op::ExpectScene;
        c.word = w[2];
    } else if (what == "text") {
        arity(w, 4, 4, "expect text NODE \"TEXT\"");
        c.op = Op::ExpectText;
        c.nodes = {nodeArg(w[2])};
        c.word = w[3];
    } else if (what == "active") {
        arity(w, 4, 4, "expect active NODE yes/no");
        c.op = Op::ExpectActive;
        c.nodes = {nodeArg(w[2])};
        c.yes = yesNoArg(w[3]);
    } else if (what == "count") {
        arity(w, 4, 4, "expect count tag:TAG N  or  expect count NAME N");
        const std::string& target = w[2];
        if (target.starts_with("tag:")) {
            c.op = Op::ExpectCountTag;
            c.word = target.substr(4);
            if (c.word.empty()) throw Bad{"the tag after tag: is missing"};
        } else {
            c.op = Op::ExpectCountName;
            c.word = target;
            if (target.starts_with("@") || target.starts_with("button:") ||
                target.find('/') != std::string::npos)
                throw Bad{"expect count takes tag:TAG or a plain NAME, not '" + target + "'"};
        }
        c.numbers = {double(integerArg(w[3], "the count", 0, kIntMax))};
    } else if (what == "prefs") {
        arity(w, 4, 4, "expect prefs KEY N  or  expect prefs KEY absent");
        c.word = w[2];
        if (w[3] == "absent") {
            c.op = Op::ExpectPrefsAbsent;
        } else {
            c.op = Op::ExpectPrefs;
            c.numbers = {double(integerArg(w[3], "the stored value", kIntMin, kIntMax))};
        }
    } else if (what == "timescale") {
        arity(w, 3, 3, "expect timescale X");
        c.op = Op::ExpectTimescale;
        c.numbers = {numberArg(w[2], "the time scale")};
    } else if (what == "scale") {
        arity(w, 4, 4, "expect scale NODE X");
        c.op = Op::ExpectScale;
        c.nodes = {nodeArg(w[2])};
        c.numbers = {numberArg(w[3], "the scale")};
    } else if (what == "position") {
        arity(w, 5, 6, "expect position NODE X Y [TOL]");
        c.op = Op::ExpectPosition;
        c.nodes = {nodeArg(w[2])};
        c.numbers = {numberArg(w[3], "X"), numberArg(w[4], "Y"),
                     w.size() == 6 ? nonNegativeArg(w[5], "the tolerance") : 0.05};
    } else if (what == "near") {
        arity(w, 4, 5, "expect near NODE1 NODE2 [TOL]");
        c.op = Op::ExpectNear;
        c.nodes = {nodeArg(w[2]), nodeArg(w[3])};
        c.numbers = {w.size() == 5 ? nonNegativeArg(w[4], "the tolerance") : 0.05};
    } else if (what == "fill") {
        arity(w, 4, 4, "expect fill NODE X");
        c.op = Op::ExpectFill;
        c.nodes = {nodeArg(w[2])};
        c.numbers = {numberArg(w[3], "the fill fraction")};
    } else if (what == "log") {
        arity(w, 3, 3, "expect log \"LINE\"");
        c.op = Op::ExpectLog;
        c.word = w[2];
    } else if (what == "sound" || what == "silent") {
        arity(w, 3, 3, what == "sound" ? "expect sound CLIP" : "expect silent CLIP");
        c.op = what == "sound" ? Op::ExpectSound : Op::ExpectSilent;
        c.clip = clipArg(w[2]);
    } else if (what == "playing") {
        arity(w, 4, 4, "expect playing CLIP yes/no");
        c.op = Op::ExpectPlaying;
        c.clip = clipArg(w[2]);
        c.yes = yesNoArg(w[3]);
    } else if (what == "field") {
        arity(w, 4, 4, "expect field Class.field VALUE");
        c.op = Op::ExpectField;
        std::string error;
        auto f = parseFieldPath(w[2], false, error);
        if (!f) throw Bad{error};
        c.field = *f;
        c.word = w[3];
    } else if (what == "quit") {
        arity(w, 2, 2, "expect quit");
        c.op = Op::ExpectQuit;
    } else if (what == "url") {
        arity(w, 2, 2, "expect url");
        c.op = Op::ExpectUrl;
    } else {
        throw Bad{"unknown check 'expect " + what + "'"};
    }
    return c;
}

Command parseCommand(const Words& w) {
    Command c;
    const std::string& verb = w[0];
    if (verb == "seed") {
        arity(w, 2, 2, "seed N");
        c.op = Op::Seed;
        auto n = parseUnsigned(w[1]);
        if (!n) throw Bad{"the seed must be a whole number of 0 or more, not '" + w[1] + "'"};
        c.seed = *n;
    } else if (verb == "rig") {
        if (w.size() < 2) throw Bad{"rig needs at least one value; usage: rig V1 V2 ..."};
        c.op = Op::Rig;
        for (size_t i = 1; i < w.size(); ++i) c.numbers.push_back(numberArg(w[i], "a rigged value"));
    } else if (verb == "prefs") {
        if (w.size() < 2) throw Bad{"prefs needs set, delete or clear"};
        if (w[1] == "set") {
            arity(w, 4, 4, "prefs set KEY N");
            c.op = Op::PrefsSet;
            c.word = w[2];
            c.numbers = {double(integerArg(w[3], "the value", kIntMin, kIntMax))};
        } else if (w[1] == "delete") {
            arity(w, 3, 3, "prefs delete KEY");
            c.op = Op::PrefsDelete;
            c.word = w[2];
        } else if (w[1] == "clear") {
            arity(w, 2, 2, "prefs clear");
            c.op = Op::PrefsClear;
        } else {
            throw Bad{"unknown 'prefs " + w[1] + "'; expected set, delete or clear"};
        }
    } else if (verb == "load") {
        arity(w, 2, 2, "load SCENE");
        c.op = Op::Load;
        c.word = w[1];
    } else if (verb == "start") {
        arity(w, 1, 1, "start");
        c.op = Op::Start;
    } else if (verb == "tap" || verb == "press" || verb == "move") {
        arity(w, 2, 2, verb == "tap" ? "tap NODE" : verb == "press" ? "press NODE" : "move NODE");
        c.op = verb == "tap" ? Op::Tap : verb == "press" ? Op::Press : Op::Move;
        c.nodes = {nodeArg(w[1])};
    } else if (verb == "release") {
        arity(w, 1, 1, "release");
        c.op = Op::Release;
    } else if (verb == "drag") {
        arity(w, 3, 3, "drag NODE1 NODE2");
        c.op = Op::Drag;
        c.nodes = {nodeArg(w[1]), nodeArg(w[2])};
    } else if (verb == "key") {
        arity(w, 2, 2, "key space  or  key back");
        c.op = Op::KeyPress;
        if (w[1] == "space")
            c.key = Key::Space;
        else if (w[1] == "back")
            c.key = Key::Back;
        else
            throw Bad{"unknown key '" + w[1] + "'; expected space or back"};
    } else if (verb == "wait") {
        arity(w, 2, 2, "wait T");
        c.op = Op::Wait;
        c.numbers = {nonNegativeArg(w[1], "the time")};
    } else if (verb == "frames") {
        arity(w, 2, 2, "frames N");
        c.op = Op::Frames;
        c.numbers = {double(integerArg(w[1], "the number of frames", 0, 100'000'000))};
    } else if (verb == "expect") {
        c = parseExpect(w);
    } else {
        throw Bad{"unknown command '" + verb + "'"};
    }
    return c;
}

}  // namespace

bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (isBlank(c)) {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string word;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                        error = "inside quotes a backslash must be followed by \" or \\";
                        return false;
                    }
                    d = line[i++];
                }
                word += d;
            }
            if (!closed) {
                error = "a quoted word is not closed";
                return false;
            }
            if (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
                error = "a quoted word must be followed by a blank";
                return false;
            }
            words.push_back(std::move(word));
        } else {
            size_t start = i;
            while (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
                if (line[i] == '"') {
                    error = "a quote may only begin a word";
                    return false;
                }
                ++i;
            }
            words.emplace_back(line.substr(start, i - start));
        }
    }
    return true;
}

ParsedScript parseScript(std::string_view text, const std::string& file) {
    ParsedScript result;
    ScenarioScript script;
    script.file = file;
    // Some editors start a UTF-8 file with a byte-order mark; it is not part of the first command.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    size_t pos = 0;
    Words words;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        ++number;
        pos = end + 1;
        std::string error;
        if (!splitWords(line, words, error)) {
            result.error = file + ":" + std::to_string(number) + ": " + error;
            return result;
        }
        if (words.empty()) continue;
        try {
            Command c = parseCommand(words);
            c.line = number;
            script.commands.push_back(std::move(c));
        } catch (const Bad& bad) {
            result.error = file + ":" + std::to_string(number) + ": " + bad.reason;
            return result;
        }
        if (end == text.size()) break;
    }
    result.script = std::move(script);
    return result;
}

ParsedScript readScript(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        return {std::nullopt, file.string() + ": cannot be read (a directory)"};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, file.string() + ": cannot be read (" + std::strerror(errno) + ")"};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return {std::nullopt, file.string() + ": cannot be read"};
    return parseScript(text.str(), file.string());
}

}  // namespace eng
