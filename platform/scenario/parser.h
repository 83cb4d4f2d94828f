#pragma once
// Reading scenario files. Every argument is checked here, so a typo stops the run before any frame is played.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scenario/script.h"

namespace eng {

struct ParsedScript {
    std::optional<ScenarioScript> script;
    // When reading failed: "file:line: reason" (or "file: reason" when the file cannot be read at all).
    std::string error;
};

// Splits one line into words: blanks separate words, "..." holds blanks (with \" and \\ inside), # starts a
// comment outside quotes. False, with the reason, for a line that cannot be split.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& error);

ParsedScript parseScript(std::string_view text, const std::string& file);
ParsedScript readScript(const std::filesystem::path& file);

}  // namespace eng
