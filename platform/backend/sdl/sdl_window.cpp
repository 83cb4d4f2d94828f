#include "platform/backend/sdl/sdl_window.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <system_error>

#include "platform/backend/sdl/compose_cache.h"
#include "platform/backend/sdl/window_icon.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#endif

namespace eng::window {

namespace {

// The renderer string of the current GL context, when the renderer is a GL one.
std::string glRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    if (!SDL_GL_GetCurrentContext()) return {};
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Whether the machine has a graphics device at all. Without one every GL is a processor rasteriser, and only
// loading it to find that out would cost a tenth of a second at every start.
bool gpuDevicePresent() {
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
}

}  // namespace

bool SdlWindow::softwareGl() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name ||
        std::string(info.name).rfind("opengl", 0) != 0)
        return false;
    std::string gl = glRendererName();
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (gl.find(soft) != std::string::npos) return true;
    return false;
}

SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::open(const WindowRequest& request, std::string& error) {
    // A click that focuses the window is also a tap on the game: children do not expect to tap twice.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // SDL would settle for its invisible drivers when there is no display: the app would run, and a child
    // would see nothing. Those are for tests, which ask for them by name.
#ifdef __EMSCRIPTEN__
    const bool askedFor = true;  // a page's display is its canvas
#else
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool askedFor = asked && *asked;
#endif
    if (!askedFor && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !gpuDevicePresent()) {
        error =
            "no display found (start it from a desktop session, or in a virtual display: xvfb-run -a ./play)";
        return false;
    }
    // An X display that does not answer would otherwise send SDL on to the other drivers, whose libraries
    // print their own complaints; the one line below says it better.
    const bool x11Only = !askedFor && SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY");
    if (x11Only) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (!request.windowClass.empty()) {
        // Read by SDL when its video starts; a class the user set in the environment wins.
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", request.windowClass.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", request.windowClass.c_str(), 0);
    }
    // The icon is drawn on another thread while SDL's video starts, which is mostly waiting for the display
    // server. Drawn large enough for a high-density task bar; the desktop scales it down.
    std::string iconError;
    std::future<IconPicture> icon;
    if (!request.icon.empty())
        icon = std::async(
#ifdef __EMSCRIPTEN__
            std::launch::deferred,  // a page has one thread
#else
            std::launch::async,
#endif
            [&] { return drawWindowIcon(request.icon, 128, iconError); });
    offerComposeCache();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = x11Only ? std::string("cannot open the display ") + SDL_getenv("DISPLAY") + " (" +
                              SDL_GetError() + ")"
                        : std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!askedFor && (driver == "offscreen" || driver == "dummy")) {
        error =
            "no display found (start it from a desktop session, or in a virtual display: xvfb-run -a ./play)";
        return false;
    }

#ifdef __EMSCRIPTEN__
    // In a page SDL's high-density mode gives the canvas device pixels but draws the software renderer's
    // picture at the page's size into its corner; the window is sized in device pixels instead
    // (matchDevicePixels).
    Uint32 flags = SDL_WINDOW_RESIZABLE;
#else
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    if (request.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               request.width > 0 ? request.width : 1280,
                               request.height > 0 ? request.height : 720, flags);
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    if (icon.valid()) {
        setWindowIcon(window_, icon.get());
        if (!iconError.empty()) std::fprintf(stderr, "mathgames: window: %s\n", iconError.c_str());
    }

    const bool gpu = gpuDevicePresent();
    if (!request.software && !gpu) fellBack_ = true;
    if (!request.software && gpu) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // A GL that rasterises on the processor is no GPU: SDL's own software renderer draws this app's
        // pictures with a fraction of its processor time and memory.
        if (renderer_ && softwareGl()) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
            fellBack_ = true;
        }
    }
    if (!renderer_) {
        // Without this SDL backs the window surface with a GL texture, loading a GL driver (tens of MiB, and
        // on a machine without a GPU, a software GL) only to copy pixels through it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    rendererName_ = info.name ? info.name : "?";
    matchDevicePixels();
    return true;
}

#ifdef __EMSCRIPTEN__

void SdlWindow::matchDevicePixels() {
    // The page's stylesheet sizes the canvas; SDL reads that size in CSS pixels, and the window becomes that
    // many device pixels, so a high-density screen shows every pixel drawn. Past 1920x1200 pixels the ratio
    // is lowered: the software renderer's time grows with the pixels (at 2560x1440 a busy frame of play
    // takes most of a 60 Hz frame on a desktop processor, bench/web/run.sh), and a tablet's processor is
    // slower.
    double cssW = 0, cssH = 0;
    if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS || cssW < 1 ||
        cssH < 1)
        return;
    constexpr double kMostPixels = 1920.0 * 1200.0;
    const double ratio =
        std::max(1.0, std::min(emscripten_get_device_pixel_ratio(), std::sqrt(kMostPixels / (cssW * cssH))));
    const int w = int(std::lround(cssW * ratio)), h = int(std::lround(cssH * ratio));
    int nowW = 0, nowH = 0;
    SDL_GetWindowSize(window_, &nowW, &nowH);
    if (w != nowW || h != nowH) SDL_SetWindowSize(window_, w, h);
}

#else

void SdlWindow::matchDevicePixels() {}

#endif

void SdlWindow::outputSize(int& w, int& h) const {
    w = h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
}

Viewport SdlWindow::viewport() const {
    int w, h;
    outputSize(w, h);
    return letterbox(w, h);
}

Vec2 SdlWindow::windowToOutput(float x, float y) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    outputSize(ow, oh);
    if (ww <= 0 || wh <= 0) return {x, y};
    return {x * float(ow) / float(ww), y * float(oh) / float(wh)};
}

}  // namespace eng::window
