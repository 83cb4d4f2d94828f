#pragma once
// A sound file decoded into a mixer chunk, held in a buffer of its samples' size. SDL_mixer's loader converts
// a WAV in one buffer big enough for every stage of the conversion (floats, resampled, then stereo: 16 times
// the file's bytes for 22 kHz mono) and keeps that whole buffer as the chunk, so a two-minute music track
// held 12 MiB where its samples need 3.5, and loading one needed as much again. A WAV is therefore converted
// here, a piece at a time through an SDL audio stream, straight into a buffer of the result's size: the same
// samples the loader gives. A long clip need not be held at all: a ClipReader gives the same samples a piece
// at a time, for as long as the clip plays.

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace eng::window {

struct MixerLibrary;

// The chunk in the mixer's format; null when the file cannot be decoded (SDL_mixer's error says why).
// Other formats than WAV go through SDL_mixer's loader, its buffer then cut to the samples. Freed with
// the mixer's freeChunk.
Mix_Chunk* decodeClip(const MixerLibrary& mix, const std::string& path);

// A plain PCM WAV (8- or 16-bit, mono or stereo, every sample in the file) converted into the mixer's
// format as it is read: byte for byte the samples decodeClip gives, whatever the sizes asked for.
class ClipReader {
public:
    // Null when the file is no such WAV or the mixer's format cannot be told.
    static std::unique_ptr<ClipReader> open(const MixerLibrary& mix, const std::string& path);
    ~ClipReader();
    ClipReader(const ClipReader&) = delete;
    ClipReader& operator=(const ClipReader&) = delete;

    // The bytes of the whole converted clip, and its length in seconds.
    size_t length() const { return length_; }
    double seconds() const;
    // The next bytes of the clip, up to `max` rounded down to whole frames; fewer only at its end (0 there)
    // or when the file cannot be read any more (failed() then says so).
    size_t read(Uint8* out, size_t max);
    bool failed() const { return failed_; }
    // Back to the clip's first sample.
    bool rewind();

private:
    ClipReader() = default;
    // Samples SDL's loader read whole, which the reader then converts the same way.
    static std::unique_ptr<ClipReader> fromSamples(const MixerLibrary& mix, const SDL_AudioSpec& layout,
                                                   const Uint8* samples, Uint32 bytes);
    static std::unique_ptr<ClipReader> start(const MixerLibrary& mix, SDL_RWops* rw,
                                             const SDL_AudioSpec& from, Sint64 dataAt, Uint32 dataBytes);
    friend Mix_Chunk* decodeClip(const MixerLibrary& mix, const std::string& path);
    bool putNext();  // feeds the converter the next piece of the file (or the closing silence)

    SDL_RWops* rw_ = nullptr;
    SDL_AudioStream* stream_ = nullptr;
    SDL_AudioSpec from_{};
    int rate_ = 0, channels_ = 0;
    Uint16 format_ = 0;
    Sint64 dataAt_ = 0;
    Uint32 dataBytes_ = 0, fed_ = 0;
    bool closed_ = false;  // the closing silence is in
    bool failed_ = false;
    size_t length_ = 0, given_ = 0;
    std::unique_ptr<Uint8[]> piece_;
};

}  // namespace eng::window
