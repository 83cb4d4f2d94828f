/*
 * Checks the player's clock through play, pause, looping and deactivation, and its mute flags for
 * separate audio tracks.
 */
#include "platform/video/video_player.h"

#include <gtest/gtest.h>

#include "tests/audio/audio_fixture.h"

namespace eng::test {
namespace {

using AudioVideo = AudioFixture;

TEST_F(AudioVideo, RunsForItsLengthInRealTime) {
    VideoPlayer* vid = nullptr;
    load([&](Engine& e) {
        vid = e.createNode("Video")->add<VideoPlayer>();
        vid->clip = "how_to_play";
        vid->length = 2;
    });
    // Game time stands still from here on, so any progress of the video must come from real time.
    engine.time().setScale(0);
    EXPECT_TRUE(vid->isPlaying());
    seconds(1);
    vid->pause();
    seconds(5);
    EXPECT_FALSE(vid->isPlaying());
    vid->play();  // carries on from where it was
    frames(59);
    EXPECT_TRUE(vid->isPlaying());
    // 60 frames before the pause and 59 after it make 119; the paused seconds don't count, and the
    // next frame reaches the length of 2 seconds.
    EXPECT_NEAR(vid->time(), 119.0 / 60, 1e-6);
    frames(1);
    EXPECT_FALSE(vid->isPlaying());

    vid->looping = true;
    vid->play();
    seconds(5);
    EXPECT_TRUE(vid->isPlaying());
    // Five seconds are two full rounds of 2 and one second more.
    EXPECT_NEAR(vid->time(), 1.0, 1e-6);
    vid->node().setActive(false);
    EXPECT_FALSE(vid->isPlaying());
}

TEST_F(AudioVideo, AudioTracksMuteOneByOne) {
    auto* vid = engine.createNode("Video")->add<VideoPlayer>();
    EXPECT_FALSE(vid->audioMuted(0));
    vid->setDirectAudioMute(0, true);
    EXPECT_TRUE(vid->audioMuted(0));
    EXPECT_FALSE(vid->audioMuted(1));
    // A copy of the node takes the mute flags along.
    EXPECT_TRUE(engine.instantiate(vid->node())->get<VideoPlayer>()->audioMuted(0));
    vid->setDirectAudioMute(0, false);
    EXPECT_FALSE(vid->audioMuted());
    // A negative track number is ignored and reads as not muted.
    vid->setDirectAudioMute(-1, true);
    EXPECT_FALSE(vid->audioMuted(-1));
}

}  // namespace
}  // namespace eng::test
