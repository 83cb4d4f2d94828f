#pragma once
// A made-up WAV holding a tone, for the sound tests: a tenth of a second of 16-bit PCM, mono at 22 kHz,
// unless told otherwise.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace eng::test {

struct Tone {
    uint16_t tag = 1;  // 1 PCM, 3 floats
    uint16_t bits = 16;
    // An odd-sized chunk of other data before the samples, padded as the format says.
    bool aside = false;
    uint32_t rate = 22050;
    uint16_t channels = 1;
    double seconds = 0.1;
    // The wave swings by `swing` around `centre` (full scale is 1).
    float centre = 0, swing = 0.5f;
};

inline std::string toneWav(const Tone& t) {
    std::string body;
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) body += char((v >> (8 * i)) & 0xFF);
    };
    const uint32_t frames = uint32_t(t.rate * t.seconds), width = t.bits / 8u;
    body += "WAVEfmt ";
    put(16, 4), put(t.tag, 2), put(t.channels, 2), put(t.rate, 4), put(t.rate * width * t.channels, 4),
        put(width * t.channels, 2), put(t.bits, 2);
    if (t.aside) body += std::string("LIST\x03\0\0\0abc\0", 12);
    body += "data";
    put(frames * width * t.channels, 4);
    for (uint32_t i = 0; i < frames; ++i)
        for (uint16_t c = 0; c < t.channels; ++c) {
            const float v = t.centre + t.swing * float(std::sin(i * (0.0627 + 0.01 * c)));
            if (t.bits == 32) {
                uint32_t raw;
                std::memcpy(&raw, &v, 4);
                put(raw, 4);
            } else if (t.bits == 16) {
                put(uint32_t(uint16_t(int16_t(v * 32767))), 2);
            } else {
                put(uint32_t(uint8_t(128 + int(v * 127))), 1);
            }
        }
    const auto size = uint32_t(body.size());
    return "RIFF" +
           std::string{char(size & 0xFF), char((size >> 8) & 0xFF), char((size >> 16) & 0xFF),
                       char(size >> 24)} +
           body;
}

}  // namespace eng::test
