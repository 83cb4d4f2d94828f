#pragma once
// A sound file decoded into a mixer chunk, held in a buffer of its samples' size. SDL_mixer's loader converts
// a WAV in one buffer big enough for every stage of the conversion (floats, resampled, then stereo: 16 times
// the file's bytes for 22 kHz mono) and keeps that whole buffer as the chunk, so a two-minute music track
// held 12 MiB where its samples need 3.5, and loading one needed as much again. A WAV is therefore converted
// here, a piece at a time through an SDL audio stream, straight into a buffer of the result's size: the same
// samples the loader gives.

#include <string>

struct Mix_Chunk;

namespace eng::window {

struct MixerLibrary;

// The chunk in the mixer's format; null when the file cannot be decoded (SDL_mixer's error says why).
// Other formats than WAV go through SDL_mixer's loader, its buffer then cut to the samples. Freed with
// the mixer's freeChunk.
Mix_Chunk* decodeClip(const MixerLibrary& mix, const std::string& path);

}  // namespace eng::window
