// The mixer's chunks as the window front end decodes them: SDL_mixer's own samples, in a buffer of their
// size alone.
#include "platform/backend/sdl/clip_decode.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/backend/sdl/mixer_library.h"
#include "platform/core/assets.h"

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
    // A long music track, a short click, and a file of another format.
    for (const char* file :
         {"games/tessellation/sounds/music.wav", "app/sounds/click.wav", "tests/audio/data/noise.ogg"}) {
        SCOPED_TRACE(file);
        const std::string path = eng::assetPath(file).string();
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
