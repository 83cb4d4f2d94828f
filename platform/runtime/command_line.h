#pragma once
// The `mathgames` command line as one table: a row an option, holding its name, its arguments as --help
// shows them, one help text and how its values are read. Adding an option is adding a row.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/app_options.h"

namespace eng {

// The longest --at accepts, in seconds (an hour, as a scenario's wait).
inline constexpr double kMaxAtSeconds = 3600;

struct ParsedCommandLine {
    AppOptions options;
    // Set when the program should stop at once: 0 after --help, 2 after a bad command line.
    std::optional<int> exitCode;
    // What to print before stopping: the usage (to stdout for --help), or the reason and the usage (stderr).
    std::string message;
};

// Why an option's values are wrong, after "mathgames: "; nothing when they are fine. An empty reason says
// the value is missing (an empty word where a name is wanted), and the message is the row's `needs`.
using OptionProblem = std::optional<std::string>;

struct OptionRow {
    std::string_view name;   // "--scene"
    std::string_view alias;  // a short spelling ("-h"), or empty
    // The values as --help shows them: empty for none, "FILE..." for one or more, any other word for one.
    std::string_view arguments;
    // The message when the value is missing: "--scene needs a scene NAME".
    std::string_view needs;
    std::string_view help;  // printed beside the option; each '\n' goes on under it
    // Reads the values (as many as `arguments` asks, already counted) into the result.
    OptionProblem (*parse)(const std::vector<std::string>& values, ParsedCommandLine& out);
};

std::span<const OptionRow> optionTable();

// What --version prints: "mathgames 1.2.0" and a newline, the version the build was configured with.
std::string versionText();

// The options text printed by --help and after a command-line error, made from the table.
const std::string& usageText();

// Reads the arguments after the program name. Never prints or exits, so tests can call it.
ParsedCommandLine tryParseCommandLine(const std::vector<std::string>& args);

// For main: prints the usage and exits (0 for --help, 2 for a bad command line) when parsing says so.
AppOptions parseCommandLine(int argc, char** argv);

}  // namespace eng
