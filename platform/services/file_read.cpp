/*
 * Reads a whole regular file into a string under a byte limit, or says why it could not.
 * readSmallFile opens the path, inspects what it opened and then reads block by block, with kindOf
 * and byteSize wording the reasons. Once the file is open, each way out closes the descriptor, and
 * each failure leaves text empty.
 */
#include "platform/services/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

// A larger unit is used only for exact multiples, so nothing is rounded: 65536 gives 64 KiB, but
// 1536 stays 1536 bytes.
std::string byteSize(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

FileRead readSmallFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& text) {
    text.clear();
    FileRead r;
    auto failed = [&](FileRead::Status status, int error) {
        r.status = status;
        r.error = error;
        r.reason = std::strerror(error);
        return r;
    };
    // Non-blocking, so that opening a FIFO with no writer returns at once instead of waiting for one.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return failed(
            errno == ENOENT || errno == ENOTDIR ? FileRead::Status::Missing : FileRead::Status::Failed,
            errno);
    struct stat st {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        // Saved first because close may overwrite errno.
        int error = errno;
        ::close(fd);
        return failed(FileRead::Status::Failed, error);
    }
    auto tooLarge = [&] {
        ::close(fd);
        text.clear();
        r.status = FileRead::Status::TooLarge;
        r.reason = "too large: more than " + byteSize(maxBytes);
        return r;
    };
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        r.status = FileRead::Status::NotRegular;
        r.reason = kindOf(st.st_mode);
        return r;
    }
    // Refuses by the stated size before reading anything; a file of exactly maxBytes is still
    // accepted.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge();
    char buffer[8192];
    for (;;) {
        // A read may return less than a full buffer, so only 0 counts as the end of the file.
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
            // The file may grow while it is read.
            if (text.size() > maxBytes) return tooLarge();
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            // A read interrupted by a signal does not get here: the loop simply tries it again.
            int error = errno;
            ::close(fd);
            text.clear();
            return failed(FileRead::Status::Failed, error);
        }
    }
    ::close(fd);
    return r;
}

}  // namespace eng
