#include "platform/backend/sdl/clip_decode.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/backend/sdl/mixer_library.h"

namespace eng::window {

namespace {

constexpr Uint32 kPiece = 64 << 10;

Uint16 le16(const Uint8* p) { return Uint16(p[0] | p[1] << 8); }
Uint32 le32(const Uint8* p) {
    return Uint32(p[0]) | Uint32(p[1]) << 8 | Uint32(p[2]) << 16 | Uint32(p[3]) << 24;
}

// Where a plain PCM WAV's samples lie, and their format.
struct PcmWav {
    SDL_AudioSpec spec{};
    Sint64 dataAt = 0;
    Uint32 dataBytes = 0;
};

// Reads the header of a WAV of 8- or 16-bit PCM samples, mono or stereo, whose samples are all in the file:
// what the games' sounds are. Anything else (other encodings, a cut file) is left to SDL's loader, whose
// rules for such files this does not repeat.
bool readPcmHeader(SDL_RWops* rw, PcmWav& wav) {
    Uint8 riff[12];
    if (SDL_RWread(rw, riff, 1, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    const Sint64 fileSize = SDL_RWsize(rw);
    bool haveFormat = false;
    Uint8 head[8];
    while (SDL_RWread(rw, head, 1, 8) == 8) {
        const Uint32 size = le32(head + 4);
        const Sint64 body = SDL_RWtell(rw);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            Uint8 f[16];
            if (size < 16 || SDL_RWread(rw, f, 1, 16) != 16) return false;
            const Uint16 tag = le16(f), channels = le16(f + 2), align = le16(f + 12), bits = le16(f + 14);
            const Uint32 rate = le32(f + 4);
            if (tag != 1 || (bits != 8 && bits != 16) || channels < 1 || channels > 2 || rate == 0 ||
                align != channels * bits / 8)
                return false;
            wav.spec.format = bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
            wav.spec.channels = Uint8(channels);
            wav.spec.freq = int(rate);
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (!haveFormat || body + Sint64(size) > fileSize) return false;
            const Uint32 frame = Uint32(wav.spec.channels) * (SDL_AUDIO_BITSIZE(wav.spec.format) / 8);
            wav.dataAt = body;
            wav.dataBytes = size / frame * frame;  // whole frames, as the loader keeps
            return true;
        }
        // Chunks are padded to an even length.
        if (SDL_RWseek(rw, body + Sint64(size) + (size & 1), RW_SEEK_SET) < 0) return false;
    }
    return false;
}

// Gives the samples from `at`, `n` bytes of them (at most kPiece); null when they cannot be read.
using SamplePieces = std::function<const Uint8*(Uint32 at, Uint32 n)>;

// The WAV's samples converted into the mixer's format, piece by piece, into a buffer of the result's size
// (the frames the rate ratio gives, as the loader's conversion does).
Mix_Chunk* convertWav(const MixerLibrary& mix, const SDL_AudioSpec& from, const SamplePieces& samples,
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
    auto drain = [&] {
        while (ok && got < length && SDL_AudioStreamAvailable(stream) > 0) {
            const int n = SDL_AudioStreamGet(stream, out + got, int(std::min<size_t>(length - got, kPiece)));
            if (n <= 0) break;
            got += size_t(n);
        }
    };
    for (Uint32 at = 0; ok && at < bytes; at += kPiece) {
        const Uint32 n = std::min(kPiece, bytes - at);
        const Uint8* piece = samples(at, n);
        ok = piece && SDL_AudioStreamPut(stream, piece, int(n)) == 0;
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
    // A plain PCM file is read a piece at a time too, so that the file's samples are never held whole
    // beside the converted ones.
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
        PcmWav wav;
        Mix_Chunk* chunk = nullptr;
        if (readPcmHeader(rw, wav)) {
            std::vector<Uint8> piece(kPiece);
            chunk = convertWav(
                mix, wav.spec,
                [&](Uint32 at, Uint32 n) -> const Uint8* {
                    return SDL_RWseek(rw, wav.dataAt + at, RW_SEEK_SET) >= 0 &&
                                   SDL_RWread(rw, piece.data(), 1, n) == n
                               ? piece.data()
                               : nullptr;
                },
                wav.dataBytes);
        }
        SDL_RWclose(rw);
        if (chunk) return chunk;
    }
    SDL_AudioSpec wavFormat{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(path.c_str(), &wavFormat, &samples, &bytes)) {
        Mix_Chunk* chunk = convertWav(
            mix, wavFormat, [samples](Uint32 at, Uint32) { return samples + at; }, bytes);
        SDL_FreeWAV(samples);
        if (chunk) return chunk;
    }
    Mix_Chunk* chunk = mix.loadWav(path.c_str());
    // The loader's chunk owns its buffer (freeChunk frees it with SDL_free): cutting it in place keeps the
    // samples and gives the rest back.
    if (chunk && chunk->allocated && chunk->alen > 0)
        if (void* cut = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(cut);
    return chunk;
}

}  // namespace eng::window
