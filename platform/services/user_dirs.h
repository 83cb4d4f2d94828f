#pragma once

#include <filesystem>

namespace eng {

// The user's home directory: HOME, else the password entry's, else the working directory.
std::filesystem::path homeDir();

// Resolves a per-user base directory the XDG way: the variable `xdgVar` when it holds an absolute path
// (a relative one must be ignored), otherwise `homeRelative` under the home directory.
std::filesystem::path userDir(const char* xdgVar, const std::filesystem::path& homeRelative);

}  // namespace eng
