#pragma once
// What every run in a window starts with and ends with: SDL, the window, and the painter with the app's
// fonts. The app's own run and scripted runs in a window share it, so both open the same way.

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "platform/backend/sdl/font_lookup.h"
#include "platform/backend/sdl/painter.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/frontend/draw_list.h"

namespace eng {
class Engine;
class Log;
}  // namespace eng

namespace eng::window {

class WindowSession {
public:
    using Clock = std::chrono::steady_clock;

    WindowSession() = default;
    // The painter and the window go before SDL does.
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // Starts SDL and opens the window; the font configuration is read on another thread meanwhile. On failure
    // writes one line to standard error and returns false.
    bool open(const WindowRequest& request);
    // The painter, once the fonts are found; it reports missing art and fonts to `log`.
    Painter& startPainter(Log& log);

    SdlWindow& window() { return *window_; }
    Painter& painter() { return *painter_; }
    // When SDL was up and when the window was open, for the start-up trace.
    Clock::time_point sdlStarted() const { return sdlStarted_; }
    Clock::time_point windowOpened() const { return windowOpened_; }

    // The engine's scene walked into `list` and painted into the window's back buffer. A new scene first lets
    // the painter drop the old one's rasters and texts.
    void build(Engine& engine, DrawList& list);
    // The painter already holds what the engine's current scene shows (its pictures were made early).
    void showing(Engine& engine);
    // `onScreen`: the list painted last, which the window still shows (see Painter::paint).
    void paint(const DrawList& list, const DrawList* onScreen = nullptr) {
        painter_->paint(list, window_->viewport(), onScreen);
    }
    void present();
    // Saves what was painted last (before it is presented). On failure writes one line to standard error.
    bool screenshot(const std::filesystem::path& file);

private:
    bool sdlUp_ = false;
    std::unique_ptr<SdlWindow> window_;
    std::future<FontFiles> fonts_;
    std::unique_ptr<Painter> painter_;
    std::string sceneShown_;
    Clock::time_point sdlStarted_{}, windowOpened_{};
};

}  // namespace eng::window
