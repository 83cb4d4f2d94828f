#pragma once
// The window's measurement and checking aids are switched on from the environment: MG_TRACE_FRAMES=1,
// MG_CHECK_DAMAGE=1 and the like. Set, not empty and not "0" means on.

#include <cstdlib>
#include <string_view>

namespace eng::window {

inline bool envFlag(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::string_view(v) != "0";
}

}  // namespace eng::window
