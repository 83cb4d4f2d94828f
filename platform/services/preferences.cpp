#include "platform/services/preferences.h"

#include "platform/services/file_replace.h"
#include "platform/services/log.h"
#include "platform/services/preferences_file.h"
#include "platform/services/user_dirs.h"

namespace eng {

namespace fs = std::filesystem;

Preferences::Preferences(Log& log) : log_(log) {}

// Quitting writes what the last frame changed.
Preferences::~Preferences() {
    flush();
    if (!changes_.empty())
        log_.line("preferences: " + name_ +
                  " was kept busy by another copy of the app; the last changes are lost");
}

fs::path Preferences::defaultPath() {
    return userDir("XDG_DATA_HOME", ".local/share") / "mathgames" / "prefs";
}

void Preferences::open(const fs::path& file, Sync sync) {
    flush();  // what the store it leaves still owes
    sync_ = sync;
    auto storage = std::make_unique<PreferencesFile>(
        log_, file, [this](const fs::path& temp, const fs::path& target) { return commit(temp, target); },
        sync);
    name_ = storage->path().string();
    open(std::move(storage));
}

void Preferences::open(std::unique_ptr<PreferencesStorage> storage) {
    flush();
    changes_.forget();
    values_.clear();
    storage_ = std::move(storage);
    std::optional<prefs_format::Store> stored = storage_->load();
    writable_ = stored.has_value();
    if (stored) values_ = std::move(*stored);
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
    changes_.set(key, value);
}

bool Preferences::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    changes_.remove(key);
}

void Preferences::clear() {
    values_.clear();
    changes_.clear();
}

std::vector<std::pair<std::string, int>> Preferences::entries() const {
    return {values_.begin(), values_.end()};
}

void Preferences::flush() {
    if (changes_.empty()) return;
    if (!writable_) return changes_.forget();
    prefs_format::Store merged;
    std::string failure;
    auto update = storage_->update(
        [&](const prefs_format::Store* stored) {
            // Stored values that were lost (a damaged file set aside) leave this copy's own as the best.
            merged = stored ? changes_.appliedTo(*stored) : values_;
            return merged;
        },
        failure);
    // Another copy held the store too long: the changes wait for the next frame's write.
    if (update == PreferencesStorage::Update::Busy) return;
    changes_.forget();
    if (update == PreferencesStorage::Update::Written) {
        values_ = std::move(merged);
        return;
    }
    // One report per run: after the first failure the values stay in memory only.
    writable_ = false;
    log_.line("preferences: cannot save " + name_ + " (" + failure +
              "); keeping changes in memory for this run");
}

bool Preferences::commit(const fs::path& temp, const fs::path& file) { return moveOver(temp, file, sync_); }

}  // namespace eng
