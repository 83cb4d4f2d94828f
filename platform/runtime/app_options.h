#pragma once
// What the `mathgames` command line asks of the app.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

struct AppOptions {
    bool headless = false;
    std::vector<std::filesystem::path> scenarios;
    std::optional<std::string> scene;
    std::optional<uint64_t> seed;
    std::optional<std::filesystem::path> prefs;
    std::optional<std::string> website;
    std::optional<WindowSize> window;
    bool fullscreen = false;
    bool software = false;
    // The run's master volume is 0 whatever the stored sound setting says (which it leaves alone).
    bool mute = false;
    bool listScenes = false;
    // --export-progress FILE: write the record of play as a spreadsheet and exit.
    std::optional<std::filesystem::path> exportProgress;
    std::optional<std::filesystem::path> screenshot;
    std::optional<double> at;
    // --monkey SECONDS: random input for that long, headless.
    std::optional<double> monkey;

    // Not on the command line: tests and scenario runs set these.
    // A preferences store in a fresh temporary directory, removed with the app.
    bool temporaryPrefs = false;
    // The settings file; empty means the user's own (Settings::defaultPath()).
    std::filesystem::path settingsFile;
    // Whether diagnostic lines also go to standard error (they are always captured).
    bool echoLog = true;
    // The window's title, as the desktop shows it in its task list.
    std::string windowTitle;
    // The window's icon: an SVG picture relative to the data root; empty leaves the desktop's own.
    std::string windowIcon;
    // The name desktops match the window to its menu entry by (the entry's file name without ".desktop").
    std::string windowClass;

    // Whether the run takes the window front end: unless --headless asks for none. Scenario files play
    // headless too unless their run ends in a picture, which is taken in a real window.
    bool wantsWindow() const { return !headless && (scenarios.empty() || screenshot); }
};

}  // namespace eng
