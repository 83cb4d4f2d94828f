// The mixer's chunks as the window front end decodes them: SDL_mixer's own samples, in a buffer of their
// size alone; and the same samples read a piece at a time, as a long clip is streamed.
#include "platform/backend/sdl/clip_decode.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/sdl/mixer_library.h"
#include "platform/backend/sdl/mixer_output.h"
#include "platform/core/assets.h"
#include "tests/services/temp_dir.h"
#include "tests/window/tone_wav.h"

namespace {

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
        eng::test::writeText(dir / m.name,
                             eng::test::toneWav({.tag = m.tag, .bits = m.bits, .aside = m.aside}));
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

TEST_F(ClipDecode, AReaderGivesTheWholeDecodesSamplesPieceByPiece) {
    const auto& mix = *lib;
    // Every clip of the tree long enough to be streamed, and made-up ones of other rates and channel counts.
    std::vector<std::string> files;
    for (const char* top : {"app", "games"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(eng::assetPath(top)))
            if (e.path().extension() == ".wav")
                if (auto r = eng::window::ClipReader::open(mix, e.path().string());
                    r && r->seconds() > eng::window::MixerOutput::kStreamAboveSeconds)
                    files.push_back(e.path().string());
    EXPECT_GE(files.size(), 8u) << "the music of the hub and the games";
    eng::test::TempDir dir;
    eng::test::writeText(dir / "stereo48k.wav",
                         eng::test::toneWav({.aside = true, .rate = 48000, .channels = 2, .seconds = 6.3}));
    eng::test::writeText(dir / "mono11k8.wav",
                         eng::test::toneWav({.bits = 8, .rate = 11025, .seconds = 1.7}));
    files.push_back((dir / "stereo48k.wav").string());
    files.push_back((dir / "mono11k8.wav").string());
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        Mix_Chunk* whole = eng::window::decodeClip(mix, path);
        auto reader = eng::window::ClipReader::open(mix, path);
        ASSERT_TRUE(whole && reader);
        ASSERT_EQ(reader->length(), size_t(whole->alen));
        // Twice, in pieces of whole frames of ever other sizes, as the mixer asks for them, the second time
        // after a rewind (a loop).
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<Uint8> got;
            std::vector<Uint8> piece(9000);
            for (size_t n = 0, ask = 4;; ask = (ask * 7 % 8999 + 4) & ~size_t(3)) {
                n = reader->read(piece.data(), ask);
                got.insert(got.end(), piece.begin(), piece.begin() + long(n));
                if (n < ask) break;
            }
            EXPECT_FALSE(reader->failed());
            ASSERT_EQ(got.size(), size_t(whole->alen));
            EXPECT_EQ(std::memcmp(got.data(), whole->abuf, got.size()), 0) << "pass " << pass;
            ASSERT_TRUE(reader->rewind());
        }
        mix.freeChunk(whole);
    }
}

TEST_F(ClipDecode, AFileThatIsNoSoundGivesNothing) {
    const auto& mix = *lib;
    EXPECT_EQ(eng::window::decodeClip(mix, eng::assetPath("games/turtle/creatures.cpp").string()), nullptr);
    EXPECT_EQ(eng::window::decodeClip(mix, "no/such/file.wav"), nullptr);
    EXPECT_EQ(eng::window::ClipReader::open(mix, "no/such/file.wav"), nullptr);
    EXPECT_EQ(eng::window::ClipReader::open(mix, eng::assetPath("tests/audio/data/noise.ogg").string()),
              nullptr);
}

}  // namespace
