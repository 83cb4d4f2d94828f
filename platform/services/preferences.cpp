#include "platform/services/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

// Reads the whole file. Returns 0 or the errno of the failing call.
int readFile(const fs::path& file, std::string& text) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char buffer[4096];
    int result = 0;
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            result = errno;
            break;
        }
    }
    ::close(fd);
    return result;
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
    std::string problem;
    if (int error = readFile(file_, text)) {
        // Nothing there yet (first run, or its directory does not exist): an empty store, not a fault.
        if (error == ENOENT || error == ENOTDIR) return;
        problem = "cannot be read (" + std::string(std::strerror(error)) + ")";
    } else if (auto store = prefs_format::parse(text, problem)) {
        values_ = std::move(*store);
        return;
    } else {
        problem = "is damaged (" + problem + ")";
    }

    fs::path aside = asideName(file_);
    std::string outcome = ::rename(file_.c_str(), aside.c_str()) == 0
                              ? "moved to " + aside.string()
                              : "could not be moved aside (" + std::string(std::strerror(errno)) + ")";
    log_.line("preferences: " + file_.string() + " " + problem + "; " + outcome + "; starting with defaults");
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
    fs::path temp = file_;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure = errnoText("create temporary file");
        return false;
    }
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
