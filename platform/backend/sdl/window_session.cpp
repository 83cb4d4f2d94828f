/*
 * Brings up SDL, the window and the painter in that order, and takes them down in reverse. Callers
 * need open first, then startPainter, before anything is built or painted. The font search begun
 * in open is collected by startPainter, and the remembered scene name decides when the painter is
 * told that the scene changed.
 */
#include "platform/backend/sdl/window_session.h"

#include <SDL.h>

#include <cstdio>

#include "platform/backend/sdl/screenshot.h"
#include "platform/core/engine.h"
#include "platform/frontend/scene_draw.h"

namespace eng::window {

WindowSession::~WindowSession() {
    painter_.reset();
    window_.reset();
    if (sdlUp_) SDL_Quit();
}

bool WindowSession::open(const WindowRequest& request) {
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "mathgames: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    sdlUp_ = true;
    // The font configuration takes a while to read; it is read while the window opens.
#ifdef __EMSCRIPTEN__
    fonts_ = std::async(std::launch::deferred, findAppFonts);  // a page has one thread
#else
    fonts_ = std::async(std::launch::async, findAppFonts);
#endif
    sdlStarted_ = Clock::now();
    window_ = std::make_unique<SdlWindow>();
    std::string error;
    if (!window_->open(request, error)) {
        std::fprintf(stderr, "mathgames: %s\n", error.c_str());
        return false;
    }
    windowOpened_ = Clock::now();
    return true;
}

Painter& WindowSession::startPainter(Log& log) {
    // Waits for the font search to end; get also empties the future, so this works once per
    // successful open.
    painter_ = std::make_unique<Painter>(window_->renderer(), log, fonts_.get());
    return *painter_;
}

void WindowSession::build(Engine& engine, DrawList& list) {
    if (engine.scenes().currentName() != sceneShown_) {
        sceneShown_ = engine.scenes().currentName();
        painter_->sceneChanged();
    }
    buildDrawList(engine, list, [this](const std::string& p) { return painter_->art().aspect(p); });
}

// Otherwise the first build would compare the scene's name with an empty sceneShown_ and call
// sceneChanged, dropping the pictures made early.
void WindowSession::showing(Engine& engine) { sceneShown_ = engine.scenes().currentName(); }

void WindowSession::present() { painter_->present(); }

bool WindowSession::screenshot(const std::filesystem::path& file) {
    std::string error;
    if (saveScreenshot(window_->renderer(), file, error)) return true;
    std::fprintf(stderr, "mathgames: screenshot: %s\n", error.c_str());
    return false;
}

}  // namespace eng::window
