#include "platform/services/data_packages.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <string>

namespace eng {

// The page's loader (web/page/packages.js) answers. Without one (the program under Node, which reads the
// source tree) there are no packages to wait for.
// clang-format off
EM_JS(int, mgDataPackageReady, (const char* name), {
    if (typeof Module.mgDataReady !== 'function') return 1;
    return Module.mgDataReady(UTF8ToString(name)) ? 1 : 0;
});
// clang-format on

bool dataPackageReady(std::string_view name) { return mgDataPackageReady(std::string(name).c_str()) != 0; }

}  // namespace eng

#else

namespace eng {

bool dataPackageReady(std::string_view) { return true; }

}  // namespace eng

#endif
