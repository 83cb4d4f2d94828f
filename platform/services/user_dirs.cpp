/*
 * Both lookups read the environment on each call, treating an empty variable as unset.
 */
#include "platform/services/user_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace eng {

std::filesystem::path homeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

std::filesystem::path userDir(const char* xdgVar, const std::filesystem::path& homeRelative) {
    if (const char* value = std::getenv(xdgVar); value && *value) {
        std::filesystem::path dir(value);
        // With HOME=/home/a and homeRelative .config, a value of "conf" is skipped and
        // /home/a/.config results.
        if (dir.is_absolute()) return dir;
    }
    return homeDir() / homeRelative;
}

}  // namespace eng
