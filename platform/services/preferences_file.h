#pragma once
// The preferences store's file. Reading trusts nothing at the path (only a regular file that says it is a
// store is read; a damaged store is set aside, anything else is left untouched). Writing replaces the file
// whole and atomically, while holding a lock on its directory, so that copies of the app sharing one store
// take turns and each merges with what the other wrote. A symbolic link at the path is followed: the file
// it points to is the store.

#include <filesystem>

#include "platform/services/file_replace.h"
#include "platform/services/preferences_storage.h"

namespace eng {

class Log;

class PreferencesFile : public PreferencesStorage {
public:
    PreferencesFile(Log& log, const std::filesystem::path& file, CommitFile commit = renameOver,
                    Sync sync = Sync::ToDisk);

    // The store itself, links followed.
    const std::filesystem::path& path() const { return file_; }

    // Also removes the temporary files that writers killed in the middle of a save left behind.
    std::optional<prefs_format::Store> load() override;
    Update update(const Merge& merge, std::string& failure) override;

private:
    struct Read;
    Read read();
    void removeLeftovers();

    Log& log_;
    std::filesystem::path file_;
    CommitFile commit_;
    Sync sync_;
};

}  // namespace eng
