#include "platform/services/settings.h"

#include <fstream>

#include "platform/services/log.h"
#include "platform/services/user_dirs.h"

namespace eng {

namespace {

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::filesystem::path Settings::defaultPath() {
    return userDir("XDG_CONFIG_HOME", ".config") / "mathgames" / "settings.ini";
}

Settings Settings::load(Log& log, const std::filesystem::path& file) {
    Settings settings;
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return settings;
    std::ifstream in(file);
    if (!in || std::filesystem::is_directory(status)) {
        log.line("settings: cannot read " + file.string());
        return settings;
    }
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        std::string where = "settings: " + file.string() + ":" + std::to_string(number) + ": ";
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
            log.line(where + "unknown key '" + std::string(key) + "'");
    }
    if (in.bad()) log.line("settings: cannot read all of " + file.string());
    return settings;
}

}  // namespace eng
