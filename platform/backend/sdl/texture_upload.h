#pragma once
// Surfaces become textures in the renderer's favourite format. The rasteriser and the font renderer hand
// over RGBA byte order; the software renderer's window is XRGB, and blending RGBA onto it takes SDL's slow
// generic path every frame, where ARGB takes its fast one. Converting once at upload is far cheaper.

#include "platform/frontend/opaque_core.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng::window {

// Whether every pixel of the surface is fully covered.
bool surfaceOpaque(SDL_Surface* surface);

// opaqueCore (opaque_core.h) of an ARGB8888 surface; none for other formats.
CoreRect opaqueCore(SDL_Surface* surface);

// The surface in the format makeTexture wants for it (with `opaque` set from its pixels), freeing the one
// given when it had to be converted. Safe on any thread, so pictures can be made ready off the main one.
SDL_Surface* toTextureFormat(SDL_Surface* surface, bool& opaque);

// Does not free the surface. Null (with SDL's error set) on failure. An `opaque` surface (every pixel fully
// covered) loses its alpha channel: copying XRGB onto XRGB is a plain copy of memory, three times faster
// again than copying ARGB.
SDL_Texture* makeTexture(SDL_Renderer* renderer, SDL_Surface* surface, bool opaque = false);

}  // namespace eng::window
