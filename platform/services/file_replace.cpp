#include "platform/services/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string errnoText(std::string_view step) { return std::string(step) + ": " + std::strerror(errno); }

fs::path directoryOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t put = ::write(fd, data.data(), data.size());
        if (put < 0 && errno == EINTR) continue;
        if (put == 0) errno = ENOSPC;
        if (put <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

}  // namespace

fs::path followLinks(const fs::path& file) {
    fs::path at = file;
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec))) return at;
        fs::path target = fs::read_symlink(at, ec);
        if (ec) return at;
        at = target.is_absolute() ? target : directoryOf(at) / target;
    }
    // A loop of links: the path is left as it is, and opening it fails with its own error.
    return file;
}

bool moveOver(const fs::path& temp, const fs::path& file, Sync sync) {
    if (::rename(temp.c_str(), file.c_str()) != 0) return false;
    if (sync == Sync::ProcessOnly) return true;
    // Makes the rename itself durable. The new file is already complete, so a failure here is not reported.
    int dir = ::open(directoryOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool replaceFile(const fs::path& file, std::string_view bytes, std::string& failure, const CommitFile& commit,
                 Sync sync) {
    std::error_code ec;
    fs::create_directories(directoryOf(file), ec);
    if (ec) {
        failure = "create directory: " + ec.message();
        return false;
    }
    // A name of its own for every write, so two processes saving at once never write into each other's file.
    std::string temp = file.string() + std::string(kTemporarySuffix) + "XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        failure = errnoText("create temporary file");
        return false;
    }
    ::fchmod(fd, 0644);
    bool ok = writeAll(fd, bytes);
    if (!ok) failure = errnoText("write");
    if (ok && sync == Sync::ToDisk && ::fsync(fd) != 0) {
        ok = false;
        failure = errnoText("sync");
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errnoText("close");
    }
    if (ok && !commit(temp, file)) {
        ok = false;
        failure = errnoText("rename");
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace eng
