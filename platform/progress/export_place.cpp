/*
 * Picks the folder for the exported file by trying one source after another, and names the file by
 * date. A missing or unreadable user-dirs.dirs yields an empty path, which sends documentsFolder
 * on to its next choice.
 */
#include "platform/progress/export_place.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/progress/time_text.h"
#include "platform/services/user_dirs.h"

namespace eng::progress {

namespace fs = std::filesystem;

namespace {

// The XDG_DOCUMENTS_DIR line of user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Documents".
fs::path namedInUserDirs() {
    std::ifstream in(userDir("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    std::string line;
    constexpr std::string_view key = "XDG_DOCUMENTS_DIR=\"";
    while (std::getline(in, line)) {
        // The prefix test comes first, so back() is never called on an empty line.
        if (!line.starts_with(key) || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // Drops the six characters of "$HOME/": "$HOME/Papers" becomes Papers under the home
        // folder.
        if (value.starts_with("$HOME/")) return homeDir() / value.substr(6);
        if (value.starts_with("/")) return value;
    }
    return {};
}

}  // namespace

fs::path documentsFolder() {
    // Taken without checking that the folder exists, unlike the choices below.
    if (const char* dir = std::getenv("XDG_DOCUMENTS_DIR"); dir && *dir == '/') return dir;
    std::error_code ec;
    // With ec, is_directory returns false on an error instead of throwing.
    if (fs::path named = namedInUserDirs(); !named.empty() && fs::is_directory(named, ec)) return named;
    if (fs::is_directory(homeDir() / "Documents", ec)) return homeDir() / "Documents";
    return homeDir();
}

std::string exportFileName(int64_t now) { return timeText(now, "maths-progress-%Y-%m-%d.csv", Clock::Local); }

}  // namespace eng::progress
