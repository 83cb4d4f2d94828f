#include "platform/backend/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <system_error>

namespace eng::window {

bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("the window has no size: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    if (!s) {
        error = std::string("no memory for the picture: ") + SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, s->pixels, s->pitch) == 0;
    if (!ok) error = std::string("cannot read the window: ") + SDL_GetError();
    if (ok) {
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        ok = IMG_SavePNG(s, file.string().c_str()) == 0;
        if (!ok) error = "cannot write " + file.string() + ": " + IMG_GetError();
    }
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng::window
