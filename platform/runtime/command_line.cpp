/*
 * Turns the program's arguments into AppOptions, or into an exit code with the text to print.
 * parseCommandLine drops the program name and hands the words to tryParseCommandLine, which reads
 * them left to right, then checks which options go together, and last looks at the files named by
 * --prefs and --screenshot. The first problem found ends the parse. Only parseCommandLine prints
 * or exits; an unset exitCode in ParsedCommandLine means the run may go on.
 */
#include "platform/runtime/command_line.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/runtime/decimal.h"
#include "platform/services/log.h"

namespace eng {

namespace fs = std::filesystem;

// Climbs from the file's folder to the nearest path that exists and tests that one. With only /tmp
// present, /tmp/a/b/c.png is tried as /tmp/a/b, /tmp/a, then /tmp. The path is made absolute first
// because a bare name such as shot.png has no parent to climb from. Nothing is created, so the
// answer holds only for the moment of the call.
std::optional<std::string> unusableOutput(const fs::path& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) return "it is a directory";
    // The nearest part of the path that exists must be a directory the app may write into (the rest is
    // made when the picture is saved).
    fs::path dir = fs::absolute(file, ec).parent_path();
    // symlink_status does not follow links, so a dangling link counts as existing and stops the
    // climb; is_directory does follow it and so refuses it. The root is its own parent, hence the
    // last condition.
    while (!dir.empty() && !fs::exists(fs::symlink_status(dir, ec)) && dir != dir.root_path())
        dir = dir.parent_path();
    if (!fs::is_directory(dir, ec)) return dir.string() + " is not a directory";
    // Adding an entry to a directory takes both write and search permission.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return "cannot write into " + dir.string();
    return std::nullopt;
}

const std::string& usageText() {
    static const std::string text =
        "Usage: mathgames [OPTIONS]\n"
        "\n"
        "  --headless             run without a window (the headless front end)\n"
        "  --scenario FILE...     play one or more scenario files headless, then exit\n"
        "                         (0: all passed, 1: an expectation failed, 2: a file could not be read or "
        "parsed)\n"
        "  --scene NAME           start in the named scene instead of the first of the build list\n"
        "  --seed N               seed the game's random draws, so a run repeats exactly\n"
        "  --prefs FILE           keep preferences in FILE instead of the user's data directory\n"
        "  --website URL          use URL as the maker's website address\n"
        "  --window WxH           window size in pixels, e.g. --window 1280x720\n"
        "  --fullscreen           start full screen\n"
        "  --software             use the software renderer\n"
        "  --list-scenes          print the build list, one scene a line, and exit\n"
        "  --monkey SECONDS       headless, tap, drag and press keys at random for SECONDS (with --seed N\n"
        "                         to replay a run, --scene NAME to start there); 1 on a fault\n"
        "  --screenshot FILE      save a picture of the window to FILE (at --at T, else after the first "
        "frame)\n"
        "  --at T                 the time in seconds for --screenshot; headless without a scenario, stop "
        "after\n"
        "                         T seconds (otherwise it runs until the app asks to quit)\n"
        "  -h, --help             print this text and exit\n";
    return text;
}

namespace {

// Accepts two positive numbers around one x, each at most 16384, which keeps the int casts in
// range. The character test refuses signs that parseUnsigned would take, as in +1280x720; a second
// x, as in 1x2x3, lands in the height part and fails there.
std::optional<WindowSize> parseWindowSize(std::string_view text) {
    size_t x = text.find('x');
    if (x == std::string_view::npos || text.find_first_not_of("0123456789x") != std::string_view::npos)
        return std::nullopt;
    auto w = parseUnsigned(text.substr(0, x));
    auto h = parseUnsigned(text.substr(x + 1));
    if (!w || !h || *w == 0 || *h == 0 || *w > 16384 || *h > 16384) return std::nullopt;
    return WindowSize{int(*w), int(*h)};
}

// A lone -- and words such as -5 are not options, so `--seed -5` gets the message about whole
// numbers rather than the one about a missing number.
bool isOption(const std::string& word) {
    return (word.size() > 2 && word.compare(0, 2, "--") == 0) || word == "-h";
}

std::string typeName(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a directory";
        case fs::file_type::fifo:
            return "a named pipe";
        case fs::file_type::character:
        case fs::file_type::block:
            return "a device";
        case fs::file_type::socket:
            return "a socket";
        default:
            return "not a regular file";
    }
}

}  // namespace

// A repeated option overwrites its earlier value, except --scenario, whose files add up. --help
// wins over anything after it, but an error before it is reported first. On a failure the options
// read so far stay in the result, so callers must look at exitCode before using them.
ParsedCommandLine tryParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    AppOptions& o = result.options;
    auto fail = [&](const std::string& reason) {
        result.exitCode = 2;
        result.message = "mathgames: " + reason + "\n\n" + usageText();
        return result;
    };

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& opt = args[i];
        // The value of an option that takes one; a missing value is an error naming the option.
        auto value = [&]() -> const std::string* {
            // An option word in the value's place counts as a missing value and is not consumed.
            // Otherwise i steps past the value, so that the loop does not read it again as an
            // argument.
            if (i + 1 >= args.size() || isOption(args[i + 1])) return nullptr;
            return &args[++i];
        };
        if (opt == "--help" || opt == "-h") {
            result.exitCode = 0;
            result.message = usageText();
            return result;
        } else if (opt == "--headless") {
            o.headless = true;
        } else if (opt == "--fullscreen") {
            o.fullscreen = true;
        } else if (opt == "--software") {
            o.software = true;
        } else if (opt == "--list-scenes") {
            o.listScenes = true;
        } else if (opt == "--scenario") {
            // Compared with the count afterwards, since an earlier --scenario may already have
            // filled the list.
            size_t before = o.scenarios.size();
            while (i + 1 < args.size() && !isOption(args[i + 1])) o.scenarios.emplace_back(args[++i]);
            if (o.scenarios.size() == before) return fail("--scenario needs at least one FILE");
        } else if (opt == "--scene") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--scene needs a scene NAME");
            o.scene = *v;
        } else if (opt == "--seed") {
            const std::string* v = value();
            if (!v) return fail("--seed needs a number N");
            auto n = parseUnsigned(*v);
            if (!n) return fail("--seed needs a whole number of 0 or more, not '" + *v + "'");
            o.seed = *n;
        } else if (opt == "--prefs") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--prefs needs a FILE");
            o.prefs = *v;
        } else if (opt == "--website") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--website needs a URL");
            o.website = *v;
        } else if (opt == "--window") {
            const std::string* v = value();
            if (!v) return fail("--window needs a size WxH");
            auto size = parseWindowSize(*v);
            if (!size) return fail("--window needs a size WxH such as 1280x720, not '" + *v + "'");
            o.window = *size;
        } else if (opt == "--screenshot") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--screenshot needs a FILE");
            o.screenshot = *v;
        } else if (opt == "--at") {
            const std::string* v = value();
            if (!v) return fail("--at needs a time T in seconds");
            auto t = parseDecimal(*v);
            if (!t || *t < 0)
                return fail("--at needs a time of 0 seconds or more, not '" + shownWord(*v) + "'");
            // The limit itself passes: 3600 is taken, 3600.5 refused.
            if (*t > kMaxAtSeconds)
                return fail("--at " + shownWord(*v) + " is too large: at most " +
                            formatDecimal(kMaxAtSeconds) + " seconds");
            o.at = *t;
        } else if (opt == "--monkey") {
            const std::string* v = value();
            if (!v) return fail("--monkey needs a time SECONDS");
            auto t = parseDecimal(*v);
            if (!t || *t < 0)
                return fail("--monkey needs a time of 0 seconds or more, not '" + shownWord(*v) + "'");
            if (*t > kMaxAtSeconds)
                return fail("--monkey " + shownWord(*v) + " is too large: at most " +
                            formatDecimal(kMaxAtSeconds) + " seconds");
            o.monkey = *t;
        } else if (isOption(opt)) {
            return fail("unknown option '" + shownWord(opt) + "'");
        } else {
            // Plain words end up here, and so do a lone -- and unknown short options such as -x.
            return fail("unexpected argument '" + shownWord(opt) + "'");
        }
    }
    // Checked after the loop so that the outcome does not depend on the order of the options.
    if (o.monkey && (!o.scenarios.empty() || o.screenshot))
        return fail("--monkey plays on its own: it takes neither --scenario nor --screenshot");
    if (o.headless && o.screenshot)
        return fail(std::string("the headless front end draws nothing, so --screenshot needs the window") +
                    (o.scenarios.empty() ? "" : " (leave out --headless to picture a scenario)"));
    if (o.prefs) {
        std::error_code ec;
        auto type = fs::status(*o.prefs, ec).type();
        // A missing file passes, and so does `none`, which status gives when the lookup itself
        // fails. Links are followed, so a link to a regular file is accepted.
        if (type != fs::file_type::not_found && type != fs::file_type::regular &&
            type != fs::file_type::none) {
            // One line: the command line is fine, the file it names is not.
            result.exitCode = 2;
            result.message = "mathgames: --prefs " + shownWord(o.prefs->string(), 200) + " is " +
                             typeName(type) + ", not a preferences file\n";
            return result;
        }
    }
    if (o.screenshot) {
        if (auto why = unusableOutput(*o.screenshot)) {
            // Code 1 sets an unusable path apart from a malformed command line, which gives 2.
            result.exitCode = 1;
            result.message =
                "mathgames: cannot save the screenshot to " + o.screenshot->string() + ": " + *why + "\n";
        }
    }
    return result;
}

AppOptions parseCommandLine(int argc, char** argv) {
    // With argc 0 there is no program name to skip, and the range stays empty.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    ParsedCommandLine parsed = tryParseCommandLine(args);
    // Tests whether a code is set, not its value: --help sets 0 and must still stop here.
    if (parsed.exitCode) {
        (*parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << std::flush;
        std::exit(*parsed.exitCode);
    }
    return parsed.options;
}

}  // namespace eng
