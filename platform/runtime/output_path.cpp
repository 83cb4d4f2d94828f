#include "platform/runtime/output_path.h"

#include <unistd.h>

#include <system_error>

#include "platform/services/file_replace.h"

namespace eng {

namespace fs = std::filesystem;

std::string fileKind(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a directory";
        case fs::file_type::fifo:
            return "a named pipe";
        case fs::file_type::character:
        case fs::file_type::block:
            return "a device";
        case fs::file_type::socket:
            return "a socket";
        default:
            return "not a regular file";
    }
}

std::optional<std::string> unusableOutput(const fs::path& file) {
    std::error_code ec;
    const fs::path target = followLinks(file);
    const fs::file_type type = fs::symlink_status(target, ec).type();
    if (type == fs::file_type::symlink) return "it is a loop of symbolic links";
    if (type != fs::file_type::not_found && type != fs::file_type::regular) return "it is " + fileKind(type);
    // The nearest part of the path that exists must be a directory the app may write into (the rest is
    // made when the picture is saved).
    fs::path dir = fs::absolute(target, ec).parent_path();
    while (!dir.empty() && !fs::exists(fs::symlink_status(dir, ec)) && dir != dir.root_path())
        dir = dir.parent_path();
    if (!fs::is_directory(dir, ec)) return dir.string() + " is not a directory";
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return "cannot write into " + dir.string();
    return std::nullopt;
}

}  // namespace eng
