#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/file_replace.h"
#include "platform/services/preferences_changes.h"
#include "platform/services/preferences_storage.h"

namespace eng {

class Log;

// Persistent integers by key: progress, volume, unlocked levels. Changes reach the disk at the end of the
// frame that made them (`flush`, which the engine calls) and when the store goes, atomically: children switch
// devices off without quitting, and a kill at any moment leaves a whole state at most one frame old. Each
// write lays only this copy's changes over what the store holds by then, so two copies of the app on one
// store keep each other's values.
class Preferences {
public:
    explicit Preferences(Log& log);
    virtual ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    static std::filesystem::path defaultPath();

    // Binds to `file` and replaces the values in memory with its contents. A missing file is an empty store.
    // A scratch store (Sync::ProcessOnly) is still replaced whole at every write, without the syncs.
    void open(const std::filesystem::path& file, Sync sync = Sync::ToDisk);
    // The same with another storage (the browser's, for one).
    void open(std::unique_ptr<PreferencesStorage> storage);

    int getInt(std::string_view key, int fallback = 0) const;
    void setInt(std::string_view key, int value);
    bool has(std::string_view key) const;
    void remove(std::string_view key);
    void clear();
    std::vector<std::pair<std::string, int>> entries() const;

    // Writes the changes made since the last write, if any, and takes in what other copies stored meanwhile.
    void flush();

protected:
    // The last step of a save: moves the fully written and synced temporary file over the store. Tests
    // override it to stop just before the rename, as a crash would.
    virtual bool commit(const std::filesystem::path& temp, const std::filesystem::path& file);

private:
    Log& log_;
    prefs_format::Store values_;
    PreferencesChanges changes_;
    std::unique_ptr<PreferencesStorage> storage_;
    // False with no storage, one that holds something else, or after a failed write: values stay in memory.
    bool writable_ = false;
    std::string name_;
    Sync sync_ = Sync::ToDisk;
};

}  // namespace eng
