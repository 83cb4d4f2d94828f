// The mixer's chunks as the window front end decodes them: SDL_mixer's own samples, in a buffer of their
// size alone.
#include "platform/backend/sdl/clip_decode.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend/sdl/mixer_library.h"
#include "platform/core/assets.h"
#include "tests/services/temp_dir.h"

namespace {

// A tenth of a second of a tone as a WAV of `tag` (1 PCM, 3 floats) with `bits` a sample, mono at 22 kHz.
// With `aside`, an odd-sized chunk of other data comes before the samples, padded as the format says.
std::string toneWav(uint16_t tag, uint16_t bits, bool aside) {
    std::string body;
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) body += char((v >> (8 * i)) & 0xFF);
    };
    const uint32_t rate = 22050, frames = rate / 10, width = bits / 8;
    body += "WAVEfmt ";
    put(16, 4), put(tag, 2), put(1, 2), put(rate, 4), put(rate * width, 4), put(width, 2), put(bits, 2);
    if (aside) body += std::string("LIST\x03\0\0\0abc\0", 12);
    body += "data";
    put(frames * width, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const float v = 0.5f * float(std::sin(i * 0.0627));
        if (bits == 32) {
            uint32_t raw;
            std::memcpy(&raw, &v, 4);
            put(raw, 4);
        } else if (bits == 16) {
            put(uint32_t(uint16_t(int16_t(v * 32767))), 2);
        } else {
            put(uint32_t(uint8_t(128 + int(v * 127))), 1);
        }
    }
    return "RIFF" + std::string{char(body.size() & 0xFF), char((body.size() >> 8) & 0xFF), 0, 0} + body;
}

class ClipDecode : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string why;
        lib = eng::window::mixer(&why);
        ASSERT_TRUE(lib) << why;
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(lib->openAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        if (lib) lib->closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The library as the window loads it.
    const eng::window::MixerLibrary* lib = nullptr;
};

TEST_F(ClipDecode, KeepsTheLoadersSamplesInABufferOfTheirSize) {
    const auto& mix = *lib;
    // A long music track, a short click, a file of another format, and WAVs the loader reads but the
    // piecewise reader leaves to it (floats) or must read past other chunks to find the samples.
    eng::test::TempDir dir;
    std::vector<std::string> files;
    for (const char* file :
         {"games/tessellation/sounds/music.wav", "app/sounds/click.wav", "tests/audio/data/noise.ogg"})
        files.push_back(eng::assetPath(file).string());
    const struct {
        const char* name;
        uint16_t tag, bits;
        bool aside;
    } made[] = {{"floats.wav", 3, 32, false}, {"aside16.wav", 1, 16, true}, {"aside8.wav", 1, 8, true}};
    for (const auto& m : made) {
        eng::test::writeText(dir / m.name, toneWav(m.tag, m.bits, m.aside));
        files.push_back((dir / m.name).string());
    }
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        Mix_Chunk* ours = eng::window::decodeClip(mix, path);
        Mix_Chunk* theirs = mix.loadWav(path.c_str());
        ASSERT_TRUE(ours && theirs) << Mix_GetError();
        ASSERT_EQ(ours->alen, theirs->alen);
        // The same samples; a short clip may round the last bit of a few the other way (the loader converts
        // it in one go, through other code paths), which no ear tells apart.
        const auto* a = reinterpret_cast<const Sint16*>(ours->abuf);
        const auto* b = reinterpret_cast<const Sint16*>(theirs->abuf);
        int worst = 0;
        for (Uint32 i = 0; i < ours->alen / 2; ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
        EXPECT_LE(worst, 1);
        // The samples and the allocator's rounding, not the loader's conversion room.
        EXPECT_LE(malloc_usable_size(ours->abuf), size_t(ours->alen) + 4096);
        mix.freeChunk(ours);
        mix.freeChunk(theirs);
    }
}

TEST_F(ClipDecode, AFileThatIsNoSoundGivesNothing) {
    const auto& mix = *lib;
    EXPECT_EQ(eng::window::decodeClip(mix, eng::assetPath("games/turtle/creatures.cpp").string()), nullptr);
    EXPECT_EQ(eng::window::decodeClip(mix, "no/such/file.wav"), nullptr);
}

}  // namespace
