#pragma once
// A how-to-play video. We decode no video: the player is a timed stand-in that runs for the clip's length in
// real time (as sound does) while the front end draws its poster picture. Its audio tracks can be muted one
// by one, as the sound buttons do.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/system.h"

namespace eng {

class Engine;

class VideoPlayer : public ComponentOf<VideoPlayer> {
public:
    VideoPlayer() = default;
    // A copy has the settings but is not playing.
    VideoPlayer(const VideoPlayer& o);

    static void describe(Describe<VideoPlayer>& d);

    std::string clip;    // the video's name
    std::string poster;  // the picture drawn in its place
    float length = 0;    // seconds
    bool looping = false;
    bool playOnAwake = true;

    void play();
    void stop();
    void pause();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Real seconds into the video.
    double time() const { return time_; }

    void setDirectAudioMute(int track, bool mute);
    bool audioMuted(int track = 0) const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class Videos;
    void advance(double realDt, uint64_t frame);

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    uint64_t startFrame_ = 0;
    std::vector<bool> muted_;
};

// Runs the video players' clocks at the end of each frame, by the frame's real seconds.
class Videos : public System {
public:
    explicit Videos(Engine& engine) : engine_(engine) {}
    void add(VideoPlayer& player);
    void endFrame(double realDt) override;
    // A playing video needs every frame.
    double stillFor() const override;

private:
    Engine& engine_;
    std::vector<Ref<VideoPlayer>> players_;
};

}  // namespace eng
