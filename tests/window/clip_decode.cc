// Sound files as the window front end decodes them for the device: the samples SDL's own converter gives
// for the whole file at once, made a piece at a time into a buffer of exactly their size.
#include "platform/backend/sdl/clip_decode.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/assets.h"

namespace {

using eng::window::decodeClip;
using eng::window::DeviceFormat;

// The file converted in one go with SDL_ConvertAudio, as a mixer library's loader does.
std::vector<int16_t> convertedWhole(const std::string& path, DeviceFormat to) {
    SDL_AudioSpec spec{};
    Uint8* raw = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &raw, &bytes)) return {};
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, Uint8(to.channels), to.rate);
    std::vector<Uint8> buf(size_t(bytes) * size_t(std::max(1, cvt.len_mult)));
    std::copy(raw, raw + bytes, buf.begin());
    SDL_FreeWAV(raw);
    cvt.buf = buf.data();
    cvt.len = int(bytes);
    if (cvt.needed) SDL_ConvertAudio(&cvt);
    const auto* s = reinterpret_cast<const int16_t*>(buf.data());
    return {s, s + (cvt.needed ? cvt.len_cvt : cvt.len) / 2};
}

TEST(ClipDecode, GivesTheConvertersSamplesInABufferOfTheirSize) {
    // A long music track and a short click, both 22 kHz mono, for the usual device and a mono one.
    for (DeviceFormat to : {DeviceFormat{44100, 2}, DeviceFormat{22050, 1}, DeviceFormat{48000, 2}}) {
        for (const char* file : {"games/tessellation/sounds/music.wav", "app/sounds/click.wav"}) {
            SCOPED_TRACE(std::string(file) + " at " + std::to_string(to.rate) + " Hz");
            const std::string path = eng::assetPath(file).string();
            std::string why;
            std::optional<std::vector<int16_t>> ours = decodeClip(path, to, why);
            ASSERT_TRUE(ours) << why;
            const std::vector<int16_t> theirs = convertedWhole(path, to);
            ASSERT_EQ(ours->size(), theirs.size());
            EXPECT_EQ(ours->capacity(), ours->size());
            // At a rate that is no whole multiple the two resamplers interpolate differently.
            if (to.rate % 22050 != 0) continue;
            // A short clip may round the last bit of a few samples the other way (a conversion in one go
            // takes other code paths), which no ear tells apart.
            int worst = 0;
            for (size_t i = 0; i < ours->size(); ++i)
                worst = std::max(worst, std::abs((*ours)[i] - theirs[i]));
            EXPECT_LE(worst, 1);
        }
    }
}

TEST(ClipDecode, ReadsOggVorbis) {
    std::string why;
    // One second of 22050 Hz noise.
    std::optional<std::vector<int16_t>> samples =
        decodeClip(eng::assetPath("tests/audio/data/noise.ogg").string(), {44100, 2}, why);
    ASSERT_TRUE(samples) << why;
    EXPECT_EQ(samples->size(), size_t(44100 * 2));
    EXPECT_GT(*std::max_element(samples->begin(), samples->end()), 1000);
}

TEST(ClipDecode, AFileThatIsNoSoundGivesNothingAndSaysWhy) {
    for (const char* path : {"games/turtle/creatures.cpp", "no/such/file.wav"}) {
        SCOPED_TRACE(path);
        std::string why;
        EXPECT_FALSE(decodeClip(eng::assetPath(path).string(), {44100, 2}, why));
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
