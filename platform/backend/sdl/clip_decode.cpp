#include "platform/backend/sdl/clip_decode.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace eng::window {

Mix_Chunk* decodeClip(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    // The loader's chunk owns its buffer (Mix_FreeChunk frees it with SDL_free): cutting it in place keeps
    // the samples and gives the rest back.
    if (chunk && chunk->allocated && chunk->alen > 0)
        if (void* cut = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(cut);
    return chunk;
}

}  // namespace eng::window
