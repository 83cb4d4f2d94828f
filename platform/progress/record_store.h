#pragma once
// The record of play on the device, in one SQLite file next to the preferences. Each answer is its own
// transaction, synced before the call returns, so a run killed at any moment loses at most the answer being
// written. A file that cannot be used (damaged, locked by another program, from a newer app, on a disk that
// refuses writes) never stops play: the store says so in one log line and keeps the record in memory for the
// rest of the run, starting from whatever it could still read.
//
// The file is opened when the record is first read or written, not when the store is bound to it: most
// starts show a menu that never needs the record, and opening checks the whole file.
//
// This file and record_store.cpp are the only code that sees SQLite.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/progress/record_rows.h"

namespace eng {
class Log;
}

namespace eng::progress {

class RecordStore {
public:
    // The schema this build writes; files of every earlier version are brought up to it when opened.
    static constexpr int kSchemaVersion = 2;

    explicit RecordStore(Log& log);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // The record's file beside the preferences file.
    static std::filesystem::path besidePreferences(const std::filesystem::path& prefsFile);

    // Binds to `file` (made, with its folder, when missing), which is opened at the first use of the record.
    // Until a call to open the record is in memory.
    void open(const std::filesystem::path& file);
    void openInMemory();
    // Whether answers go to a file now (false after a fall-back to memory). Opens the file bound to.
    bool persistent();

    void addAnswer(const AnswerRow& row);
    // A new play; returns its id for updatePlay.
    int64_t beginPlay(const PlayRow& row);
    void updatePlay(int64_t id, int64_t ended, int score);

    // Oldest first. An empty child means every child.
    std::vector<AnswerRow> answers(std::optional<int64_t> child = std::nullopt);
    std::vector<PlayRow> plays(std::optional<int64_t> child = std::nullopt);

    // The default child first, then the others in the order they were added.
    std::vector<ChildRow> children();
    // The new child's id; none when the name is taken (names are checked for form before, see child_name.h).
    std::optional<int64_t> addChild(const std::string& name, const std::string& picture);
    // Gives the child (the default one too) another of the app's pictures.
    void setChildPicture(int64_t child, const std::string& picture);
    // Removes the child's answers and plays, and the child too unless it is the default one.
    void forgetChild(int64_t child);
    int64_t currentChild();
    void setCurrentChild(int64_t child);

private:
    struct Db;
    // The database, opened first when the store has not used it yet.
    Db& db();
    void openNow();
    bool openFile(const std::filesystem::path& file, std::string& why);
    void fallBack(const std::string& why);
    // Runs `use` on the database; on a failure that is the file's, falls back to memory and runs it again.
    template <class F>
    auto guarded(F&& use) -> decltype(use());

    Log& log_;
    std::unique_ptr<Db> db_;
    std::filesystem::path file_;
    std::filesystem::path pending_;  // the file to open at first use; empty for memory
    bool persistent_ = false;
};

}  // namespace eng::progress
