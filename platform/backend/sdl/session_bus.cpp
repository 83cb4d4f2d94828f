#include "platform/backend/sdl/session_bus.h"

#ifndef __EMSCRIPTEN__
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#endif

namespace eng::window {

void skipSessionBusSearch() {
#ifndef __EMSCRIPTEN__
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    // The bus library's own place to look when the variable is unset: the user's bus in the runtime folder.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        struct stat st {};
        if (stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return;
    }
    // An address the bus library refuses at once, without a search; the programs the app opens inherit it,
    // and would have found no bus either.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
#endif
}

}  // namespace eng::window
