#pragma once
// A sound file decoded into the audio device's format: 16-bit samples, interleaved, in a buffer of exactly
// their size. WAV files are read by SDL, Ogg Vorbis files by libvorbisfile (not in the browser build); the
// conversion to the device's rate and channels goes through an SDL audio stream a piece at a time, so loading
// a long music track never holds more than its samples (a loader that converts in one go needs 16 times the
// file for 22 kHz mono).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng::window {

struct DeviceFormat {
    int rate = 44100;
    int channels = 2;
};

// The samples, or nullopt when the file cannot be read or decoded, with the reason in `why`.
std::optional<std::vector<int16_t>> decodeClip(const std::string& path, DeviceFormat to, std::string& why);

}  // namespace eng::window
