#include "platform/backend/sdl/texture_upload.h"

#include <SDL.h>

namespace eng::window {

SDL_Texture* makeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888)
        return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, argb);
    SDL_FreeSurface(argb);
    return t;
}

}  // namespace eng::window
