#include "platform/backend/sdl/texture_upload.h"

#include <SDL.h>

namespace eng::window {

SDL_Texture* makeTexture(SDL_Renderer* renderer, SDL_Surface* surface, bool opaque) {
    const Uint32 want = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    if (surface->format->format == want) return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, want, 0);
    if (!converted) return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, converted);
    SDL_FreeSurface(converted);
    return t;
}

}  // namespace eng::window
