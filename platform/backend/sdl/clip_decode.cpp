#include "platform/backend/sdl/clip_decode.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/backend/sdl/mixer_library.h"

namespace eng::window {

namespace {

// The WAV's samples converted into the mixer's format, piece by piece, into a buffer of the result's size
// (the frames the rate ratio gives, as the loader's conversion does).
Mix_Chunk* convertWav(const MixerLibrary& mix, const SDL_AudioSpec& from, const Uint8* samples,
                      Uint32 bytes) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!mix.querySpec(&rate, &format, &channels) || from.freq <= 0 || from.channels == 0) return nullptr;
    const size_t inFrame = size_t(SDL_AUDIO_BITSIZE(from.format) / 8) * from.channels;
    const size_t outFrame = size_t(SDL_AUDIO_BITSIZE(format) / 8) * size_t(channels);
    const size_t length = size_t(uint64_t(bytes / inFrame) * uint64_t(rate) / uint64_t(from.freq)) * outFrame;
    if (length == 0) return nullptr;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(from.format, from.channels, from.freq, format, Uint8(channels), rate);
    if (!stream) return nullptr;
    auto* out = static_cast<Uint8*>(SDL_malloc(length));
    size_t got = 0;
    bool ok = out != nullptr;
    constexpr Uint32 kPiece = 64 << 10;
    auto drain = [&] {
        while (ok && got < length && SDL_AudioStreamAvailable(stream) > 0) {
            const int n = SDL_AudioStreamGet(stream, out + got, int(std::min<size_t>(length - got, kPiece)));
            if (n <= 0) break;
            got += size_t(n);
        }
    };
    for (Uint32 at = 0; ok && at < bytes; at += kPiece) {
        ok = SDL_AudioStreamPut(stream, samples + at, int(std::min(kPiece, bytes - at))) == 0;
        drain();
    }
    // The resampler holds its last frames back until more come: silence after the end lets them out, as the
    // loader's conversion ends on silence too.
    const std::vector<Uint8> quiet(inFrame * 1024, from.format == AUDIO_U8 ? 0x80 : 0);
    if (ok)
        ok = SDL_AudioStreamPut(stream, quiet.data(), int(quiet.size())) == 0 &&
             SDL_AudioStreamFlush(stream) == 0;
    drain();
    SDL_FreeAudioStream(stream);
    Mix_Chunk* chunk = ok && got == length ? mix.quickLoadRaw(out, Uint32(length)) : nullptr;
    if (!chunk) {
        SDL_free(out);
        return nullptr;
    }
    chunk->allocated = 1;  // freeChunk frees the samples with it
    return chunk;
}

}  // namespace

Mix_Chunk* decodeClip(const MixerLibrary& mix, const std::string& path) {
    SDL_AudioSpec wavFormat{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(path.c_str(), &wavFormat, &samples, &bytes)) {
        Mix_Chunk* chunk = convertWav(mix, wavFormat, samples, bytes);
        SDL_FreeWAV(samples);
        if (chunk) return chunk;
    }
    Mix_Chunk* chunk = mix.loadWav(path.c_str());
    // The loader's chunk owns its buffer (freeChunk frees it with SDL_free): cutting it in place keeps
    // the samples and gives the rest back.
    if (chunk && chunk->allocated && chunk->alen > 0)
        if (void* cut = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(cut);
    return chunk;
}

}  // namespace eng::window
