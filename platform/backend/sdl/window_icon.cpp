/*
 * Loads an SVG asset into an owned surface and hands it to a window; a failed load yields a null
 * picture, which setting the icon ignores.
 */
#include "platform/backend/sdl/window_icon.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>

#include "platform/core/assets.h"

namespace eng::window {

void FreeSurface::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

IconPicture drawWindowIcon(const std::string& dataPath, int size, std::string& error) {
    std::ifstream in(assetPath(dataPath), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty()) {
        error = "no icon at " + dataPath;
        return nullptr;
    }
    // The stream reads straight from bytes without a copy, so bytes must outlive it. The SVG
    // loader leaves it open, hence the close below.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    IconPicture icon(IMG_LoadSizedSVG_RW(rw, size, size));
    SDL_RWclose(rw);
    if (!icon) error = "cannot draw the icon " + dataPath + ": " + IMG_GetError();
    return icon;
}

void setWindowIcon(SDL_Window* window, const IconPicture& icon) {
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

}  // namespace eng::window
