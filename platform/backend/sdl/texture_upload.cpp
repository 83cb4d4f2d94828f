/*
 * Inspects a surface's alpha and picks the matching 32-bit format, XRGB when opaque and ARGB
 * otherwise. toTextureFormat can do the conversion ahead of time; passing its `opaque` result to
 * makeTexture then lets the upload skip a second conversion. If a conversion fails, both carry on
 * with the surface as it was.
 */
#include "platform/backend/sdl/texture_upload.h"

#include <SDL.h>

namespace eng::window {

bool surfaceOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    // Pixels of such a surface may not be read without locking, so it counts as not opaque and
    // keeps its alpha.
    if (SDL_MUSTLOCK(s)) return false;
    const Uint32 a = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & a) != a) return false;
    }
    return true;
}

CoreRect opaqueCore(SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s) || s->w <= 0 || s->h <= 0)
        return {};
    // SDL gives the pitch in bytes; dividing by 4 makes it a row stride in pixels, which can
    // exceed the width.
    return opaqueCore(static_cast<const uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4);
}

SDL_Surface* toTextureFormat(SDL_Surface* surface, bool& opaque) {
    if (!surface) return nullptr;
    opaque = surfaceOpaque(surface);
    const Uint32 want = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    if (surface->format->format == want) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, want, 0);
    // The caller still owns exactly one surface, here the unconverted one.
    if (!converted) return surface;
    SDL_FreeSurface(surface);
    return converted;
}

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
