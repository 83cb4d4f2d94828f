/*
 * Reads a hand-edited settings file into an object that starts out with the defaults, so an early
 * return or a skipped line still leaves a usable value. Each line is cut from the text, trimmed,
 * split at an equals sign and matched against the one known key. Problems in a line go to the log
 * with the file and line number, and reading goes on.
 */
#include "platform/services/settings.h"

#include "platform/services/file_read.h"
#include "platform/services/log.h"
#include "platform/services/user_dirs.h"

namespace eng {

namespace {

// The carriage return counts as a blank, so CRLF files read the same as LF ones. Text of blanks
// alone gives an empty view.
std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Far above any real settings file (a line or two).
constexpr std::size_t kMaxSettingsBytes = 1u << 20;

}  // namespace

std::filesystem::path Settings::defaultPath() {
    return userDir("XDG_CONFIG_HOME", ".config") / "mathgames" / "settings.ini";
}

Settings Settings::load(Log& log, const std::filesystem::path& file) {
    Settings settings;
    std::string text;
    FileRead read = readSmallFile(file, kMaxSettingsBytes, text);
    if (read.status == FileRead::Status::Missing) return settings;
    if (!read.ok()) {
        log.line("settings: cannot read " + file.string() + " (" +
                 (read.status == FileRead::Status::NotRegular ? read.reason + ", not a file" : read.reason) +
                 ")");
        return settings;
    }
    std::string_view rest = text;
    for (int number = 1; !rest.empty(); ++number) {
        size_t end = rest.find('\n');
        std::string_view line = trim(rest.substr(0, end));
        // The last line may lack its newline. Without this case end + 1 would wrap to 0 and the
        // same line would be read forever.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        std::string where = "settings: " + file.string() + ":" + std::to_string(number) + ": ";
        // Only the first equals sign splits, so a web address with a=b in its query stays whole.
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            log.line(where + "expected key = value");
            continue;
        }
        std::string_view key = trim(line.substr(0, equals));
        std::string_view value = trim(line.substr(equals + 1));
        if (key == "website" && !value.empty())
            settings.website = value;
        else if (key == "website")
            log.line(where + "website is empty, keeping " + settings.website);
        else
            log.line(where + "unknown key '" + shownWord(key) + "'");
    }
    return settings;
}

}  // namespace eng
