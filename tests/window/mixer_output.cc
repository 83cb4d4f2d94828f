// The audio device rests while nothing plays: paused when the last voice stops, ends or pauses, and when
// the last video track goes; awake again when one starts. Through SDL's dummy device, which mixes in real
// time like a sound card.
#include "platform/backend/sdl/mixer_output.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/sample_stream.h"
#include "platform/backend/sdl/clip_decode.h"
#include "platform/core/assets.h"
#include "platform/core/clip.h"
#include "platform/services/log.h"
#include "tests/services/temp_dir.h"
#include "tests/window/tone_wav.h"

namespace {

using namespace std::chrono_literals;

class MixerRest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        log.setEcho(false);
        out = eng::window::MixerOutput::open(log);
        ASSERT_TRUE(out) << (log.lines().empty() ? "" : log.lines()[0]);
        ASSERT_NE(out->device(), 0u) << "the mixer's device";
        click.path = eng::assetPath("app/sounds/click.wav").string();
        music.path = eng::assetPath("games/tessellation/sounds/music.wav").string();
    }
    eng::Log log;
    std::unique_ptr<eng::window::MixerOutput> out;
    eng::ClipData click, music;

    bool devicePlays() const { return SDL_GetAudioDeviceStatus(out->device()) == SDL_AUDIO_PLAYING; }
    // Waits up to two seconds for the device to come to `playing`.
    bool settles(bool playing) const {
        for (int i = 0; i < 200 && devicePlays() != playing; ++i) std::this_thread::sleep_for(10ms);
        return devicePlays() == playing;
    }
};

TEST_F(MixerRest, TheDeviceRestsWhileNothingPlays) {
    EXPECT_FALSE(devicePlays()) << "silent from the start";

    out->start(1, music, true, 1);
    EXPECT_TRUE(devicePlays());
    out->stop(1);
    EXPECT_TRUE(settles(false)) << "the last voice stopped";

    out->start(2, music, true, 1);
    out->start(3, click, false, 1);
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(devicePlays()) << "two voices play";
    out->pause(2);
    EXPECT_TRUE(settles(false)) << "the click ended with the other voice paused";
    out->resume(2);
    EXPECT_TRUE(devicePlays());
    out->stop(2);
    EXPECT_TRUE(settles(false)) << "the last voice stopped after a resume";

    auto stream = std::make_shared<eng::SampleStream>();
    out->addStream(stream);
    EXPECT_TRUE(devicePlays()) << "a video's track";
    out->removeStream(stream.get());
    EXPECT_TRUE(settles(false)) << "the video's track went";
}

// What the device is given, every channel mixed and every volume applied: the mixer's last hook before the
// device, reached in the library the output loaded.
class Heard {
public:
    Heard() {
        void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (lib) setPostMix_ = reinterpret_cast<decltype(&Mix_SetPostMix)>(dlsym(lib, "Mix_SetPostMix"));
        if (setPostMix_) setPostMix_(&Heard::take, this);
    }
    ~Heard() {
        if (setPostMix_) setPostMix_(nullptr, nullptr);
    }
    bool listening() const { return setPostMix_ != nullptr; }
    std::vector<int16_t> samples() {
        std::lock_guard lock(mutex_);
        return samples_;
    }

private:
    static void take(void* self, Uint8* stream, int bytes) {
        auto& h = *static_cast<Heard*>(self);
        std::lock_guard lock(h.mutex_);
        const auto* s = reinterpret_cast<const int16_t*>(stream);
        h.samples_.insert(h.samples_.end(), s, s + bytes / 2);
    }
    decltype(&Mix_SetPostMix) setPostMix_ = nullptr;
    std::mutex mutex_;
    std::vector<int16_t> samples_;
};

// A long clip is streamed on a mixer channel: what the device plays is the whole decode's samples, each at
// its place, through a mute and a pause, and again from the first sample when the clip loops.
class StreamedClip : public MixerRest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        log.setEcho(false);
        // Streamed from half a second; the tone never passes through zero, so every silence is the mixer's.
        out = eng::window::MixerOutput::open(log, eng::window::MixerOutput::kDefaultBudget, 0.5);
        ASSERT_TRUE(out);
        eng::test::writeText(dir / "tone.wav",
                             eng::test::toneWav({.seconds = 1.5, .centre = 0.5f, .swing = 0.3f}));
        tone.path = (dir / "tone.wav").string();
        Mix_Chunk* whole = eng::window::decodeClip(*eng::window::mixer(), tone.path);
        ASSERT_TRUE(whole);
        const auto* s = reinterpret_cast<const int16_t*>(whole->abuf);
        whole_.assign(s, s + whole->alen / 2);
        eng::window::mixer()->freeChunk(whole);
        ASSERT_EQ(std::count(whole_.begin(), whole_.end(), 0), 0);
    }
    eng::test::TempDir dir;
    eng::ClipData tone;
    std::vector<int16_t> whole_;
};

TEST_F(StreamedClip, PlaysTheWholeDecodesSamplesInPlace) {
    Heard heard;
    ASSERT_TRUE(heard.listening());
    out->start(1, tone, false, 1);
    std::this_thread::sleep_for(400ms);
    out->setMasterVolume(0);
    std::this_thread::sleep_for(300ms);
    out->setMasterVolume(1);
    const bool rested = settles(false);
    ASSERT_TRUE(rested) << "the clip ended and the device rests";

    const std::vector<int16_t> got = heard.samples();
    const auto first = std::find_if(got.begin(), got.end(), [](int16_t v) { return v != 0; });
    ASSERT_NE(first, got.end());
    const size_t at = size_t(first - got.begin());
    ASSERT_GE(got.size(), at + whole_.size());
    size_t muted = 0, wrong = 0;
    for (size_t i = 0; i < whole_.size(); ++i) {
        if (got[at + i] == 0)
            ++muted;
        else if (got[at + i] != whole_[i])
            ++wrong;
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_GT(muted, 0u) << "muted for a while, the clip going on meanwhile";
    EXPECT_EQ(got[at + whole_.size() - 1], whole_.back()) << "heard again to its last sample";
    EXPECT_TRUE(std::all_of(got.begin() + long(at + whole_.size()), got.end(), [](int16_t v) {
        return v == 0;
    })) << "nothing after the clip's end";
}

TEST_F(StreamedClip, ALoopGoesOnFromTheFirstSampleAndAPauseKeepsItsPlace) {
    Heard heard;
    ASSERT_TRUE(heard.listening());
    out->start(1, tone, true, 1);
    std::this_thread::sleep_for(500ms);
    out->pause(1);
    std::this_thread::sleep_for(200ms);
    out->resume(1);
    for (int i = 0; i < 400 && heard.samples().size() < whole_.size() * 5 / 2; ++i)
        std::this_thread::sleep_for(10ms);
    out->stop(1);

    std::vector<int16_t> got = heard.samples();
    std::erase(got, int16_t(0));  // the silence before, during the pause and after
    ASSERT_GT(got.size(), whole_.size() * 3 / 2) << "heard into the second time round";
    for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], whole_[i % whole_.size()]) << "sample " << i;
}

}  // namespace
