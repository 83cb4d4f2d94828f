#pragma once

#include <filesystem>
#include <string>

namespace eng {

class Log;

inline constexpr const char* kDefaultWebsite = "https://www.example.org/mathgames";

// What a school or parent may configure by hand. The command line overrides it; that is the app's job.
struct Settings {
    std::string website = kDefaultWebsite;

    static std::filesystem::path defaultPath();

    // Reads `key = value` lines with `#` comments. A missing file gives the defaults without a word; anything
    // not understood is reported line by line and otherwise ignored.
    static Settings load(Log& log, const std::filesystem::path& file);
};

}  // namespace eng
