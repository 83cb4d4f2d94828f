#include "platform/services/preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/file_read.h"
#include "platform/services/log.h"
#include "platform/services/preferences_format.h"
#include "platform/services/user_dirs.h"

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
        if (put <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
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

// Far above any real store (a few hundred bytes); a larger file is not ours to read.
constexpr std::size_t kMaxStoreBytes = 1u << 20;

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

}  // namespace

Preferences::Preferences(Log& log) : log_(log) {}

fs::path Preferences::defaultPath() {
    return userDir("XDG_DATA_HOME", ".local/share") / "mathgames" / "prefs";
}

void Preferences::open(const fs::path& file) {
    file_ = file;
    persistent_ = true;
    load();
}

int Preferences::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Preferences::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    if (it != values_.end())
        it->second = value;
    else
        values_.emplace(key, value);
    save();
}

bool Preferences::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    save();
}

void Preferences::clear() {
    if (values_.empty()) return;
    values_.clear();
    save();
}

std::vector<std::pair<std::string, int>> Preferences::entries() const {
    return {values_.begin(), values_.end()};
}

void Preferences::load() {
    values_.clear();
    std::string text;
    FileRead read = readSmallFile(file_, kMaxStoreBytes, text);
    // Nothing there yet (first run, or its directory does not exist): an empty store, not a fault. An empty
    // file holds nothing to lose either.
    if (read.status == FileRead::Status::Missing || (read.ok() && text.empty())) return;
    auto inMemory = [&](const std::string& why) {
        persistent_ = false;
        log_.line("preferences: " + file_.string() + " " + why +
                  "; leaving it untouched and keeping values in " + "memory for this run");
    };
    if (read.status == FileRead::Status::NotRegular) return inMemory("is " + read.reason + ", not a file");
    if (read.status == FileRead::Status::TooLarge) return inMemory("is " + read.reason);
    // Permission denied, too many open files, an I/O error: the file may be fine, so it stays as it is.
    if (!read.ok()) return inMemory("cannot be read (" + read.reason + ")");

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
        return inMemory("was written by a newer version of the app (format " + std::to_string(version) + ")");
    // Only a file that says it is a store may be moved aside; anything else at the path is somebody's file.
    if (version != ours) return inMemory("is not a preferences file");

    std::string problem;
    if (auto store = prefs_format::parse(text, problem)) {
        values_ = std::move(*store);
        return;
    }
    fs::path aside = asideName(file_);
    std::string outcome = ::rename(file_.c_str(), aside.c_str()) == 0
                              ? "moved to " + aside.string()
                              : "could not be moved aside (" + std::string(std::strerror(errno)) + ")";
    log_.line("preferences: " + file_.string() + " is damaged (" + problem + "); " + outcome +
              "; starting with defaults");
}

void Preferences::save() {
    if (!persistent_) return;
    std::string failure;
    if (writeStore(failure)) return;
    // One report per run: after the first failure the values stay in memory only.
    persistent_ = false;
    log_.line("preferences: cannot save " + file_.string() + " (" + failure +
              "); keeping changes in memory for this run");
}

bool Preferences::writeStore(std::string& failure) {
    std::error_code ec;
    fs::create_directories(directoryOf(file_), ec);
    if (ec) {
        failure = "create directory: " + ec.message();
        return false;
    }
    // A name of its own for every write, so two processes (or two stores) saving at once never write into
    // each other's temporary file.
    std::string temp = file_.string() + ".tmp-XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        failure = errnoText("create temporary file");
        return false;
    }
    ::fchmod(fd, 0644);
    bool ok = writeAll(fd, prefs_format::serialize(values_));
    if (!ok) failure = errnoText("write");
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        failure = errnoText("sync");
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errnoText("close");
    }
    if (ok && !commit(temp, file_)) {
        ok = false;
        failure = errnoText("rename");
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool Preferences::commit(const fs::path& temp, const fs::path& file) {
    if (::rename(temp.c_str(), file.c_str()) != 0) return false;
    // Makes the rename itself durable. The new file is already complete, so a failure here is not reported.
    int dir = ::open(directoryOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace eng
