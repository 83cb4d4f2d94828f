#include "platform/core/assets.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace eng {

namespace {

// True when `path` is `dir` or lies below it; both are made canonical first, so links and `..` do not matter.
bool within(const std::filesystem::path& path, const std::filesystem::path& dir) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    const std::filesystem::path d = std::filesystem::weakly_canonical(dir, ec);
    if (ec || d.empty()) return false;
    auto [dEnd, pAt] = std::mismatch(d.begin(), d.end(), p.begin(), p.end());
    // A trailing separator leaves an empty last element on the directory.
    return dEnd == d.end() || (std::next(dEnd) == d.end() && dEnd->empty());
}

std::filesystem::path ownExecutable() {
#ifdef __EMSCRIPTEN__
    // The browser build has no program file of its own (under Node, /proc/self/exe is Node): it reads the
    // source tree, or the page's data folder through MG_DATA_DIR.
    return {};
#else
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
#endif
}

// The build always defines it (for mg_core and all that links it).
constexpr const char* kSourceDir = MG_SOURCE_DIR;
#ifdef MG_BUILD_DIR
constexpr const char* kBuildDir = MG_BUILD_DIR;
#else
constexpr const char* kBuildDir = "";
#endif
#ifdef MG_DATA_FROM_BIN
constexpr const char* kDataFromBin = MG_DATA_FROM_BIN;
#else
constexpr const char* kDataFromBin = "../share/mathgames";
#endif

}  // namespace

std::filesystem::path dataRootFor(const std::filesystem::path& exe, const std::filesystem::path& sourceDir,
                                  const std::filesystem::path& buildDir,
                                  const std::filesystem::path& dataFromBin) {
    if (exe.empty()) return sourceDir.empty() ? std::filesystem::current_path() : sourceDir;
    if (!sourceDir.empty() && !buildDir.empty() && within(exe, buildDir)) return sourceDir;
    // An installed program never reads the tree it was built from: what it shows is what was installed.
    return (exe.parent_path() / dataFromBin).lexically_normal();
}

std::filesystem::path assetRoot() {
    if (const char* dir = std::getenv("MG_DATA_DIR"); dir && *dir) return dir;
    // The program does not move while it runs.
    static const std::filesystem::path root =
        dataRootFor(ownExecutable(), kSourceDir, kBuildDir, kDataFromBin);
    return root;
}

std::filesystem::path assetPath(std::string_view relative) {
    return assetRoot() / std::filesystem::path(relative);
}

}  // namespace eng
