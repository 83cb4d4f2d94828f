/*
 * Works out the asset root afresh on each call, ending at the working directory when no source
 * directory was compiled in.
 */
#include "platform/core/assets.h"

#include <cstdlib>

namespace eng {

std::filesystem::path assetRoot() {
    // A variable set to nothing counts as unset.
    if (const char* dir = std::getenv("MG_DATA_DIR"); dir && *dir) return dir;
#ifdef MG_SOURCE_DIR
    return MG_SOURCE_DIR;
#else
    return std::filesystem::current_path();
#endif
}

std::filesystem::path assetPath(std::string_view relative) {
    return assetRoot() / std::filesystem::path(relative);
}

}  // namespace eng
