#pragma once
// The `mathgames` command line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/app_options.h"

namespace eng {

// The longest --at accepts, in seconds (an hour, as a scenario's wait).
inline constexpr double kMaxAtSeconds = 3600;

// Why a picture could not be saved at `file` (it names a directory, or no directory there can be written),
// checked before the run so nobody waits for a picture that cannot be saved; nothing when it looks fine.
std::optional<std::string> unusableOutput(const std::filesystem::path& file);

// The options text printed by --help and after a command-line error.
const std::string& usageText();

struct ParsedCommandLine {
    AppOptions options;
    // Set when the program should stop at once: 0 after --help, 2 after a bad command line.
    std::optional<int> exitCode;
    // What to print before stopping: the usage (to stdout for --help), or the reason and the usage (stderr).
    std::string message;
};

// Reads the arguments after the program name. Never prints or exits, so tests can call it.
ParsedCommandLine tryParseCommandLine(const std::vector<std::string>& args);

// For main: prints the usage and exits (0 for --help, 2 for a bad command line) when parsing says so.
AppOptions parseCommandLine(int argc, char** argv);

}  // namespace eng
