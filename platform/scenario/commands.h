#pragma once
// The scenario language as one table: a row a command, holding its usage, one line of help, how its
// arguments are read and how it runs. Adding a step is adding a row.
//
// The usage is also the grammar. Its words of lower-case letters only are literal (`expect`, `at`, `to`,
// `absent`); every other word is an argument; `[...]` marks optional arguments and `...` repeats the last.
// A line is the row whose literal words it carries, preferring the row with the most of them, and among
// rows with as many the first that takes its number of arguments.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scenario/player.h"
#include "platform/scenario/script.h"

namespace eng {

// Thrown by a row's parse function for an argument it cannot take; the parser adds the file and line.
struct ScenarioSyntaxError {
    std::string reason;
};

struct CommandRow {
    std::string_view usage;
    std::string_view help;  // what it does, in one line (docs/scenarios.md says it at length)
    // Reads the arguments (the words that are not literal, in order; their number already checked).
    void (*parse)(const std::vector<std::string>& args, Command& c);
    // Runs the command; a problem stops the file as a failed expectation.
    Problem (*run)(const Command& c, Player& p);
};

std::span<const CommandRow> commandTable();

// Reads one line's words into a command (row and arguments); throws ScenarioSyntaxError.
Command parseCommandWords(const std::vector<std::string>& words);

// The largest time `wait` (and --at) accepts, in seconds, and the most frames `frames` runs: one hour.
inline constexpr double kMaxWaitSeconds = 3600;
inline constexpr long kMaxFrames = 216'000;

}  // namespace eng
