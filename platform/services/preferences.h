#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Log;

// Persistent integers by key: progress, volume, unlocked levels. Every change goes to the disk at once and
// atomically, because children switch devices off without quitting.
class Preferences {
public:
    explicit Preferences(Log& log);
    virtual ~Preferences() = default;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    static std::filesystem::path defaultPath();

    // Binds to `file` and replaces the values in memory with its contents. A missing file is an empty store.
    void open(const std::filesystem::path& file);

    int getInt(std::string_view key, int fallback = 0) const;
    void setInt(std::string_view key, int value);
    bool has(std::string_view key) const;
    void remove(std::string_view key);
    void clear();
    std::vector<std::pair<std::string, int>> entries() const;

protected:
    // The last step of a save: moves the fully written and synced temporary file over the store. Tests
    // override it to stop just before the rename, as a crash would.
    virtual bool commit(const std::filesystem::path& temp, const std::filesystem::path& file);

private:
    void load();
    void save();
    bool writeStore(std::string& failure);

    Log& log_;
    std::map<std::string, int, std::less<>> values_;
    std::filesystem::path file_;
    bool persistent_ = false;
};

}  // namespace eng
