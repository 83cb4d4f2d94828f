#pragma once
// The window and its renderer. The accelerated renderer is tried first (with vsync) and the software one is
// the fallback, so the app runs on machines without a usable GPU.

#include <string>

#include "platform/frontend/view_mapping.h"
#include "platform/runtime/app_options.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng::window {

struct WindowRequest {
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool software = false;
    std::string title;        // the title bar's text
    std::string icon;         // an SVG picture relative to the data root, or empty
    std::string windowClass;  // the menu entry's name, or empty for the program's file name

    // What the command line asked for, and the app's icon.
    static WindowRequest from(const AppOptions& options) {
        WindowRequest r;
        if (options.window) {
            r.width = options.window->width;
            r.height = options.window->height;
        }
        r.fullscreen = options.fullscreen;
        r.software = options.software;
        r.title = options.windowTitle;
        r.icon = options.windowIcon;
        r.windowClass = options.windowClass;
        return r;
    }
};

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // SDL's video and the window. On failure returns false with `error` set to one line.
    bool open(const WindowRequest& request, std::string& error);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool software() const { return software_; }
    bool vsync() const { return vsync_; }
    // There is no GPU (no graphics device, or a GL that draws on the processor), so the software renderer
    // was taken although an accelerated one was asked for.
    bool fellBack() const { return fellBack_; }
    const std::string& rendererName() const { return rendererName_; }

    // The renderer's output size in pixels (differs from the window size on high-density screens).
    void outputSize(int& w, int& h) const;
    Viewport viewport() const;
    // A window position (as mouse events report it) in output pixels.
    Vec2 windowToOutput(float x, float y) const;
    // In a page, after the canvas took a new size or the device pixel ratio changed: the window is sized
    // in device pixels again. Elsewhere SDL does this itself.
    void matchDevicePixels();

private:
    bool softwareGl() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    bool vsync_ = false;
    bool fellBack_ = false;
    bool videoStarted_ = false;
    std::string rendererName_;
};

}  // namespace eng::window
