#pragma once
// A sound source on a node: a clip with its volume, loop and mute settings. play() restarts the clip and
// replaces whatever the source played (one-shots included); playOneShot() plays a clip over what plays.
// Sources follow real time, so pausing the game does not hold them; pause() does. A source falls silent when
// its node is deactivated or destroyed, and a source with playOnAwake starts each time it becomes active.

#include "platform/audio/audio_output.h"
#include "platform/core/clip.h"
#include "platform/core/component.h"

namespace eng {

class Audio;

class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    // A copy has the settings but plays nothing.
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    static void describe(Describe<AudioSource>& d);

    const Clip& clip() const { return clip_; }
    // Takes effect at the next play(); what plays goes on.
    void setClip(Clip clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool loop() const { return loop_; }
    // Takes effect at the next play().
    void setLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    // A muted source still plays (its clock runs and it counts as playing), silently.
    void setMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    void play();
    void playOneShot(const Clip& clip, float volumeScale = 1);
    void stop();
    void pause();
    void unPause();
    // Some voice of this source plays and is not paused.
    bool isPlaying() const;
    // Seconds into the clip that play() started; 0 when it is not playing.
    float time() const;

    void onEnable() override;
    void onDisable() override;

private:
    Audio* audio();
    float outputVolume() const { return mute_ ? 0 : volume_; }

    Clip clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    Audio* audio_ = nullptr;
    VoiceId main_ = 0;
};

}  // namespace eng
