// The audio device rests while nothing plays: paused when the last voice stops, ends or pauses, and when
// the last video track goes; awake again when one starts. Through SDL's dummy device, which mixes in real
// time like a sound card.
#include "platform/backend/sdl/mixer_output.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/audio/sample_stream.h"
#include "platform/core/assets.h"
#include "platform/core/clip.h"
#include "platform/services/log.h"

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

}  // namespace
