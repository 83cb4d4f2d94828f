/*
 * Turns the program's arguments into options by matching each word against one table, whose rows
 * also supply the help text. For every option found, the words after it are gathered as its values
 * and handed to the row's own function, which stores them in the shared result or returns a
 * problem. The first problem, or an option that ends the run such as --help, stops the reading.
 * Once all the words are read, a last step checks the options against each other and against the
 * files they name. Printing and exiting are left to the wrapper that main calls, so the parsing
 * itself just fills in an exit code and a message.
 */
#include "platform/runtime/command_line.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>

#include "platform/runtime/decimal.h"
#include "platform/runtime/output_check.h"
#include "platform/runtime/output_path.h"
#include "platform/services/log.h"

namespace eng {

namespace fs = std::filesystem;

#ifndef MG_VERSION
// Must be a string literal, since versionText joins it to its neighbours at compile time.
#define MG_VERSION "unknown"
#endif

namespace {

using Values = std::vector<std::string>;

// The column where the help texts start.
constexpr size_t kHelpColumn = 25;

std::optional<WindowSize> parseWindowSize(std::string_view text) {
    size_t x = text.find('x');
    // Only digits and a lowercase x get through, so signs, spaces and "1280X720" are refused
    // before any number is read.
    if (x == std::string_view::npos || text.find_first_not_of("0123456789x") != std::string_view::npos)
        return std::nullopt;
    auto w = parseUnsigned(text.substr(0, x));
    auto h = parseUnsigned(text.substr(x + 1));
    // The upper bound also keeps the casts to int below from losing anything.
    if (!w || !h || *w == 0 || *h == 0 || *w > 16384 || *h > 16384) return std::nullopt;
    return WindowSize{int(*w), int(*h)};
}

// The two differ in whether the optional holds a value, not in its text: kFine holds nothing,
// while kMissing holds an empty string and so still counts as a problem.
const OptionProblem kFine;
const OptionProblem kMissing = std::string();

// A value that names something: an empty word counts as missing.
template <typename T>
OptionProblem named(const std::string& word, std::optional<T>& into) {
    // Reached by an explicit empty word, as in --scene "". An option with no word after it is
    // caught earlier, in tryParseCommandLine.
    if (word.empty()) return kMissing;
    into = T(word);
    return kFine;
}

// A time in seconds from 0 to kMaxAtSeconds, for the option `name`.
OptionProblem seconds(std::string_view name, const std::string& word, std::optional<double>& into) {
    auto t = parseDecimal(word);
    const std::string option(name);
    if (!t || *t < 0) return option + " needs a time of 0 seconds or more, not '" + shownWord(word) + "'";
    // The limit itself is accepted: 3600 passes and 3601 is refused. The option is stored only
    // after both checks, so a refused time leaves it unset.
    if (*t > kMaxAtSeconds)
        return option + " " + shownWord(word) + " is too large: at most " + formatDecimal(kMaxAtSeconds) +
               " seconds";
    into = *t;
    return kFine;
}

// The order of the rows is the order of the help text. A row that takes values may read v[0]
// unchecked, because tryParseCommandLine refuses an empty list before calling it.
const OptionRow kOptions[] = {
    {"--headless", "", "", "", "run without a window (the headless front end)",
     [](const Values&, ParsedCommandLine& out) {
         out.options.headless = true;
         return kFine;
     }},
    {"--scenario", "", "FILE...", "--scenario needs at least one FILE",
     "play one or more scenario files headless, then exit\n"
     "(0: all passed, 1: an expectation failed, 2: a file could not be read or parsed)",
     [](const Values& v, ParsedCommandLine& out) {
         // Appends, so a repeated --scenario adds to the files already named, whereas repeating a
         // single-value option replaces its value.
         out.options.scenarios.insert(out.options.scenarios.end(), v.begin(), v.end());
         return kFine;
     }},
    {"--scene", "", "NAME", "--scene needs a scene NAME",
     "start in the named scene instead of the first of the build list",
     [](const Values& v, ParsedCommandLine& out) { return named(v[0], out.options.scene); }},
    {"--seed", "", "N", "--seed needs a number N", "seed the game's random draws, so a run repeats exactly",
     [](const Values& v, ParsedCommandLine& out) -> OptionProblem {
         // The return type is spelled out because the branches return different types, a string
         // and an OptionProblem, which a lambda cannot deduce.
         auto n = parseUnsigned(v[0]);
         if (!n) return "--seed needs a whole number of 0 or more, not '" + v[0] + "'";
         out.options.seed = *n;
         return kFine;
     }},
    {"--prefs", "", "FILE", "--prefs needs a FILE",
     "keep preferences in FILE instead of the user's data directory",
     [](const Values& v, ParsedCommandLine& out) { return named(v[0], out.options.prefs); }},
    {"--website", "", "URL", "--website needs a URL", "use URL as the maker's website address",
     [](const Values& v, ParsedCommandLine& out) { return named(v[0], out.options.website); }},
    {"--window", "", "WxH", "--window needs a size WxH", "window size in pixels, e.g. --window 1280x720",
     [](const Values& v, ParsedCommandLine& out) -> OptionProblem {
         auto size = parseWindowSize(v[0]);
         if (!size) return "--window needs a size WxH such as 1280x720, not '" + v[0] + "'";
         out.options.window = *size;
         return kFine;
     }},
    {"--fullscreen", "", "", "", "start full screen",
     [](const Values&, ParsedCommandLine& out) {
         out.options.fullscreen = true;
         return kFine;
     }},
    {"--software", "", "", "", "use the software renderer",
     [](const Values&, ParsedCommandLine& out) {
         out.options.software = true;
         return kFine;
     }},
    {"--mute", "", "", "", "start with the sound off (master volume 0); everything else runs as usual",
     [](const Values&, ParsedCommandLine& out) {
         out.options.mute = true;
         return kFine;
     }},
    {"--list-scenes", "", "", "", "print the build list, one scene a line, and exit",
     [](const Values&, ParsedCommandLine& out) {
         out.options.listScenes = true;
         return kFine;
     }},
    {"--export-progress", "", "FILE", "--export-progress needs a FILE",
     "write the record of play to FILE as a spreadsheet (CSV, one row an answer)\n"
     "and exit (1 when it cannot be written)",
     [](const Values& v, ParsedCommandLine& out) { return named(v[0], out.options.exportProgress); }},
    {"--monkey", "", "SECONDS", "--monkey needs a time SECONDS",
     "headless, tap, drag and press keys at random for SECONDS (with --seed N\n"
     "to replay a run, --scene NAME to start there); 1 on a fault",
     [](const Values& v, ParsedCommandLine& out) { return seconds("--monkey", v[0], out.options.monkey); }},
    {"--screenshot", "", "FILE", "--screenshot needs a FILE",
     "save a picture of the window to FILE (at --at T, else after the first frame)",
     [](const Values& v, ParsedCommandLine& out) { return named(v[0], out.options.screenshot); }},
    {"--at", "", "T", "--at needs a time T in seconds",
     "the time in seconds for --screenshot; headless without a scenario, stop after\n"
     "T seconds (otherwise it runs until the app asks to quit)",
     [](const Values& v, ParsedCommandLine& out) { return seconds("--at", v[0], out.options.at); }},
    {"--version", "", "", "", "print the version and exit",
     [](const Values&, ParsedCommandLine& out) {
         out.exitCode = 0;
         out.message = versionText();
         return kFine;
     }},
    {"--help", "-h", "", "", "print this text and exit",
     [](const Values&, ParsedCommandLine& out) {
         out.exitCode = 0;
         out.message = usageText();
         return kFine;
     }},
};

// Decides where a list of values ends. Unknown words starting with "--" count too, so a mistyped
// option is reported instead of being taken as a file name. A single dash counts only for a listed
// alias: in "--at -5" the -5 is read as the value and gets the message about negative times.
bool isOption(const std::string& word) {
    if (word.size() > 2 && word.starts_with("--")) return true;
    return std::any_of(std::begin(kOptions), std::end(kOptions),
                       [&](const OptionRow& r) { return !r.alias.empty() && word == r.alias; });
}

// Compares whole words, so "--scene=NAME" matches no row and is reported as an unknown option.
const OptionRow* findOption(const std::string& word) {
    for (const OptionRow& r : kOptions)
        if (word == r.name || (!r.alias.empty() && word == r.alias)) return &r;
    return nullptr;
}

// What the options ask of each other and of the files they name, once all are read.
void checkTogether(ParsedCommandLine& result, const std::function<void(const std::string&)>& fail) {
    const AppOptions& o = result.options;
    if (o.monkey && (!o.scenarios.empty() || o.screenshot))
        return fail("--monkey plays on its own: it takes neither --scenario nor --screenshot");
    if (o.headless && o.screenshot)
        return fail(std::string("the headless front end draws nothing, so --screenshot needs the window") +
                    (o.scenarios.empty() ? "" : " (leave out --headless to picture a scenario)"));
    if (o.prefs) {
        std::error_code ec;
        // With an error code given, status reports failure as file_type::none instead of throwing.
        // That case, a missing file and a regular file all pass here; a directory, for one, is
        // refused.
        auto type = fs::status(*o.prefs, ec).type();
        if (type != fs::file_type::not_found && type != fs::file_type::regular &&
            type != fs::file_type::none) {
            // One line: the command line is fine, the file it names is not.
            result.exitCode = 2;
            result.message = "mathgames: --prefs " + shownWord(o.prefs->string(), 200) + " is " +
                             fileKind(type) + ", not a preferences file\n";
            return;
        }
    }
    if (o.screenshot) {
        if (auto why = unusableOutput(*o.screenshot)) {
            // Status 1 and no usage text, unlike the conflicts above, which go through fail and
            // end with 2.
            result.exitCode = 1;
            result.message =
                "mathgames: cannot save the screenshot to " + o.screenshot->string() + ": " + *why + "\n";
        }
    }
}

}  // namespace

std::span<const OptionRow> optionTable() { return kOptions; }

std::string versionText() { return "mathgames " MG_VERSION "\n"; }

const std::string& usageText() {
    static const std::string text = [] {
        std::string out = "Usage: mathgames [OPTIONS]\n\n";
        const std::string indent(kHelpColumn, ' ');
        for (const OptionRow& r : kOptions) {
            std::string left = "  ";
            if (!r.alias.empty()) left += std::string(r.alias) + ", ";
            left += r.name;
            if (!r.arguments.empty()) left += " " + std::string(r.arguments);
            // Pads to column 25 but always leaves one space. "  --export-progress FILE" is 24
            // characters and just fits; a longer left side would push its own help text to the
            // right.
            left.resize(std::max(left.size() + 1, kHelpColumn), ' ');
            std::string help(r.help);
            // The search resumes after the newline just handled, and the indent holds none, so
            // each line break is indented once.
            for (size_t nl = help.find('\n'); nl != std::string::npos; nl = help.find('\n', nl + 1))
                help.insert(nl + 1, indent);
            out += left + help + "\n";
        }
        return out;
    }();
    return text;
}

ParsedCommandLine tryParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    auto fail = [&](const std::string& reason) {
        result.exitCode = 2;
        result.message = "mathgames: " + reason + "\n\n" + usageText();
    };

    for (size_t i = 0; i < args.size(); ++i) {
        const OptionRow* row = findOption(args[i]);
        if (!row) {
            fail((isOption(args[i]) ? "unknown option '" : "unexpected argument '") + shownWord(args[i]) +
                 "'");
            return result;
        }
        // The values: the words up to the next option, one of them unless the row repeats its last.
        Values values;
        if (!row->arguments.empty()) {
            const bool repeats = row->arguments.ends_with("...");
            // Advances the outer index past the words it takes. With "--scenario a b --seed 7" it
            // takes a and b and stops at --seed, which the next round reads. A single-value row
            // stops after one word, so in "--scene A B" the B is reported as an unexpected
            // argument.
            while (i + 1 < args.size() && !isOption(args[i + 1]) && (repeats || values.empty()))
                values.push_back(args[++i]);
            if (values.empty()) {
                fail(std::string(row->needs));
                return result;
            }
        }
        if (OptionProblem problem = row->parse(values, result)) {
            // An empty reason is kMissing, answered with the row's own wording.
            fail(problem->empty() ? std::string(row->needs) : *problem);
            return result;
        }
        // Set by --version and --help: later words are not looked at and checkTogether is skipped,
        // but a mistake before them has already been reported.
        if (result.exitCode) return result;
    }
    checkTogether(result, fail);
    return result;
}

AppOptions parseCommandLine(int argc, char** argv) {
    // Skips the program name, and copes with an argc of 0, where there is none to skip.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    ParsedCommandLine parsed = tryParseCommandLine(args);
    if (parsed.exitCode) {
        (*parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << std::flush;
        std::exit(checkedExitStatus(*parsed.exitCode));
    }
    return parsed.options;
}

}  // namespace eng
