#include "platform/backend/sdl/compose_cache.h"

#ifndef __EMSCRIPTEN__
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/services/user_dirs.h"
#endif

namespace eng::window {

void offerComposeCache() {
#ifndef __EMSCRIPTEN__
    if (std::getenv("XCOMPOSECACHE") || geteuid() == 0 || !std::getenv("DISPLAY")) return;
    std::error_code ec;
    if (std::filesystem::is_directory(homeDir() / ".compose-cache", ec)) return;  // the user's own
    const std::filesystem::path folder = userDir("XDG_CACHE_HOME", ".cache") / "mathgames" / "compose";
    std::filesystem::create_directories(folder, ec);
    // A cache of what the user types with is theirs alone.
    if (ec || chmod(folder.c_str(), 0700) != 0) return;
    setenv("XCOMPOSECACHE", folder.c_str(), 0);
#endif
}

}  // namespace eng::window
