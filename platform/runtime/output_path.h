#pragma once
// Checking, before a run, the path a run will write its picture to, so nobody waits for a picture that
// cannot be saved and nothing but a file is ever written.

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// "a directory", "a named pipe", "a device", "a socket"; "not a regular file" for anything else.
std::string fileKind(std::filesystem::file_type type);

// Why a picture could not be saved at `file`, or nothing when it can. Only a regular file or a new name
// will do (a symbolic link counts as what it points to): a named pipe would block the run forever and a
// device would be written into. The nearest existing directory on the way must be one the app may write in.
std::optional<std::string> unusableOutput(const std::filesystem::path& file);

}  // namespace eng
