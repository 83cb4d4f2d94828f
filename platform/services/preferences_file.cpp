#include "platform/services/preferences_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/services/file_read.h"
#include "platform/services/log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Far above any real store (a few hundred bytes); a larger file is not ours to read.
constexpr std::size_t kMaxStoreBytes = 1u << 20;

// How long a write waits for another copy to finish its own (a write takes a few milliseconds).
constexpr auto kLockPatience = std::chrono::seconds(2);

fs::path directoryOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The version in the first line, "# mathgames preferences N"; 0 when the line is no such header.
long headerVersion(std::string_view text) {
    constexpr std::string_view prefix = "# mathgames preferences ";
    if (!text.starts_with(prefix)) return 0;
    std::string_view digits = text.substr(prefix.size());
    digits = digits.substr(0, digits.find('\n'));
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    return std::stol(std::string(digits));
}

// Picks the first free `<file>.damaged-N` so an earlier damaged copy is never overwritten.
fs::path asideName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
}

// An exclusive lock on the store's directory, which outlives the file (a write renames a new file over
// it). The system drops it when its holder dies, so a killed copy never keeps the others out.
class DirectoryLock {
public:
    explicit DirectoryLock(const fs::path& dir) {
        fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        const auto until = std::chrono::steady_clock::now() + kLockPatience;
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK || errno == EINTR;
            if (!busy || std::chrono::steady_clock::now() >= until) {
                error_ = busy ? EWOULDBLOCK : errno;
                ::close(std::exchange(fd_, -1));
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~DirectoryLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why it is not held: EWOULDBLOCK while another copy holds it.
    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace

struct PreferencesFile::Read {
    // Values: what the store holds. Lost: it was damaged and has been set aside. Foreign: the path holds
    // something that is not ours to read or replace, for `why`.
    enum class Kind { Values, Lost, Foreign } kind = Kind::Values;
    prefs_format::Store values;
    std::string why;
};

PreferencesFile::PreferencesFile(Log& log, const fs::path& file, CommitFile commit, Sync sync)
    : log_(log), file_(followLinks(file)), commit_(std::move(commit)), sync_(sync) {}

std::optional<prefs_format::Store> PreferencesFile::load() {
    std::error_code ec;
    if (fs::is_directory(directoryOf(file_), ec)) {
        DirectoryLock lock(directoryOf(file_));
        if (lock.held()) removeLeftovers();
    }
    Read r = read();
    if (r.kind != Read::Kind::Foreign) return std::move(r.values);
    log_.line("preferences: " + file_.string() + " " + r.why +
              "; leaving it untouched and keeping values in memory for this run");
    return std::nullopt;
}

PreferencesStorage::Update PreferencesFile::update(const Merge& merge, std::string& failure) {
    std::error_code ec;
    fs::create_directories(directoryOf(file_), ec);
    if (ec) {
        failure = "create directory: " + ec.message();
        return Update::Failed;
    }
    DirectoryLock lock(directoryOf(file_));
    // A file system without locks (some network homes) still gets whole, merged writes, only not in turns.
    if (!lock.held() && lock.error() == EWOULDBLOCK) return Update::Busy;
    Read r = read();
    if (r.kind == Read::Kind::Foreign) {
        failure = "it " + r.why + " now";
        return Update::Failed;
    }
    const prefs_format::Store merged = merge(r.kind == Read::Kind::Values ? &r.values : nullptr);
    return replaceFile(file_, prefs_format::serialize(merged), failure, commit_, sync_) ? Update::Written
                                                                                        : Update::Failed;
}

PreferencesFile::Read PreferencesFile::read() {
    Read r;
    std::string text;
    FileRead got = readSmallFile(file_, kMaxStoreBytes, text);
    // Nothing there yet (first run, or its directory does not exist): an empty store, not a fault. An empty
    // file holds nothing to lose either.
    if (got.status == FileRead::Status::Missing || (got.ok() && text.empty())) return r;
    auto foreign = [&](std::string why) {
        r.kind = Read::Kind::Foreign;
        r.why = std::move(why);
        return r;
    };
    if (got.status == FileRead::Status::NotRegular) return foreign("is " + got.reason + ", not a file");
    if (got.status == FileRead::Status::TooLarge) return foreign("is " + got.reason);
    // Permission denied, too many open files, an I/O error: the file may be fine, so it stays as it is.
    if (!got.ok()) return foreign("cannot be read (" + got.reason + ")");

    // Hand-edited on another system: CRLF line ends read as LF.
    if (text.find('\r') != std::string::npos) {
        std::string lf;
        for (size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
        text = std::move(lf);
    }
    const long version = headerVersion(text);
    const long ours = headerVersion(prefs_format::kHeader);
    if (version > ours)
        return foreign("was written by a newer version of the app (format " + std::to_string(version) + ")");
    // Only a file that says it is a store may be moved aside; anything else at the path is somebody's file.
    if (version != ours) return foreign("is not a preferences file");

    std::string problem;
    if (auto store = prefs_format::parse(text, problem)) {
        r.values = std::move(*store);
        return r;
    }
    fs::path aside = asideName(file_);
    std::string outcome = ::rename(file_.c_str(), aside.c_str()) == 0
                              ? "moved to " + aside.string()
                              : "could not be moved aside (" + std::string(std::strerror(errno)) + ")";
    log_.line("preferences: " + file_.string() + " is damaged (" + problem + "); " + outcome +
              "; starting with defaults");
    r.kind = Read::Kind::Lost;
    return r;
}

// Called with the directory locked, so no copy is in the middle of a save: every temporary file of the
// store there was left by a writer that died before its rename.
void PreferencesFile::removeLeftovers() {
    const std::string prefix = file_.filename().string() + std::string(kTemporarySuffix);
    std::error_code ec;
    for (fs::directory_iterator it(directoryOf(file_), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // mkostemp's six characters after the prefix, and nothing else.
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
        std::error_code typeError;
        if (it->symlink_status(typeError).type() == fs::file_type::regular) ::unlink(it->path().c_str());
    }
}

}  // namespace eng
