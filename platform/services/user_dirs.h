#pragma once

#include <filesystem>

namespace eng {

// Resolves a per-user base directory the XDG way: the variable `xdgVar` when it holds an absolute path
// (a relative one must be ignored), otherwise `homeRelative` under the home directory.
std::filesystem::path userDir(const char* xdgVar, const std::filesystem::path& homeRelative);

}  // namespace eng
