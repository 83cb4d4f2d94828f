// Whole sound files decoded for the recorded-video tool: WAV files of the kinds the games ship and the sound
// of a video, at 44.1 kHz stereo; anything else fails with one line.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/video/video_decoder.h"
#include "tests/services/temp_dir.h"

namespace eng::test {
namespace {

// Writes the low n bytes of v, lowest first, as WAV stores its numbers: le(22050, 2) gives 0x22,
// 0x56.
std::string le(uint32_t v, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += char((v >> (8 * i)) & 0xff);
    return out;
}

// A PCM WAV file of `frames` frames of a steady level.
std::string wav(int channels, int rate, int bits, int frames, int level) {
    // 16-bit samples are signed, but 8-bit ones are unsigned around 128, so the level 64 * 256 is
    // stored as 128 + 64 = 192.
    std::string data;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            data += bits == 16 ? le(uint32_t(uint16_t(int16_t(level))), 2)
                               : std::string(1, char(128 + level / 256));
    const int align = channels * bits / 8;
    const std::string fmt = le(1, 2) + le(uint32_t(channels), 2) + le(uint32_t(rate), 4) +
                            le(uint32_t(rate * align), 4) + le(uint32_t(align), 2) + le(uint32_t(bits), 2);
    // The RIFF size counts what follows its own eight bytes, which is this body: 36 bytes plus the
    // samples.
    const std::string body =
        "WAVE" + std::string("fmt ") + le(16, 4) + fmt + "data" + le(uint32_t(data.size()), 4) + data;
    return "RIFF" + le(uint32_t(body.size()), 4) + body;
}

// The result is interleaved stereo at 44.1 kHz whatever the source, so the length is half the
// sample count over 44100: 11025 mono frames at 22050 Hz come out as about 44100 samples, 0.5 s.
TEST(SoundFile, DecodesWavAndVideoSound) {
    TempDir dir;
    struct Case {
        std::string name, bytes;
        double seconds;
        int level;  // the steady level in the middle; 0: not checked
    } cases[] = {
        {"mono22.wav", wav(1, 22050, 16, 11025, 8000), 0.5, 8000},
        {"stereo44.wav", wav(2, 44100, 16, 4410, -3000), 0.1, -3000},
        {"mono8.wav", wav(1, 11025, 8, 11025, 64 * 256), 1.0, 64 * 256},
    };
    for (const Case& c : cases) {
        // The stream is a temporary, closed at the end of the statement, so the bytes are written
        // out before the decoder opens the file.
        std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
        std::vector<int16_t> s;
        std::string error;
        ASSERT_TRUE(decodeSoundFile((dir / c.name).string(), s, error)) << c.name << ": " << error;
        EXPECT_NEAR(double(s.size()) / 2 / 44100, c.seconds, 0.001) << c.name;
        // Dividing by 4 before doubling keeps the index even, on a left sample with its right one
        // next; a mono source must fill both.
        const size_t mid = s.size() / 4 * 2;
        EXPECT_NEAR(s[mid], c.level, 2) << c.name;
        EXPECT_NEAR(s[mid + 1], c.level, 2) << c.name;
    }
    std::vector<int16_t> s;
    std::string error;
    ASSERT_TRUE(decodeSoundFile(assetPath("tests/video/quadrants.webm").string(), s, error)) << error;
    EXPECT_NEAR(double(s.size()) / 2 / 44100, 1.0, 0.03);
}

TEST(SoundFile, RefusesWhatItCannotRead) {
    TempDir dir;
    std::string floatWav = wav(1, 22050, 16, 100, 0);
    // Five four-byte fields come before the tag: RIFF, its size, WAVE, "fmt " and the chunk's
    // size.
    floatWav[20] = 3;  // the format tag: floating point
    // The "nodata" file is cut at 12 + 8 + 16 = 36 bytes, after the format chunk and before the
    // data chunk's header.
    struct Case {
        std::string name, bytes;
    } cases[] = {{"float.wav", floatWav},
                 {"text.wav", "just some words"},
                 {"empty.wav", ""},
                 {"nodata.wav", wav(1, 22050, 16, 0, 0).substr(0, 36)}};
    for (const Case& c : cases) {
        std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
        std::vector<int16_t> s;
        std::string error;
        EXPECT_FALSE(decodeSoundFile((dir / c.name).string(), s, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name;
    }
    std::vector<int16_t> s;
    std::string error;
    EXPECT_FALSE(decodeSoundFile((dir / "missing.wav").string(), s, error));
}

}  // namespace
}  // namespace eng::test
