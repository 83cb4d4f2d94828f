#pragma once
// The sound system: clips loaded by name and cached, the master volume, and every voice that plays. It keeps
// each voice's state by real time from the clip's known length, so without an output (headless) it still
// answers what plays now and what started when; with an output it also drives the mixer.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/core/clip.h"
#include "platform/core/system.h"

namespace eng {

class Engine;

// One start of a clip, in the order they happened.
struct ClipStart {
    uint64_t number = 0;  // counts from 0 over the run
    std::string clip;
    std::string node;  // the node of the source that played it
};

// A voice as the system tracks it.
struct Voice {
    VoiceId id = 0;
    Clip clip;
    const void* owner = nullptr;  // the source that started it
    bool loop = false;
    bool paused = false;
    float scale = 1;     // a one-shot's share of its source's volume
    float volume = 1;    // what the output was given last
    double elapsed = 0;  // real seconds played
    uint64_t startFrame = 0;
    // Seconds into the clip (wrapped for a loop).
    double time() const;
};

class Audio : public System {
public:
    explicit Audio(Engine& engine);
    ~Audio() override;

    // A still screen wakes when the first sound that is not looped ends, and the voices' clocks move on
    // by the time that passed without frames.
    double stillFor() const override;
    void passStill(double realSeconds) override;

    // `<asset root>/<folder>/<name>.wav`, else `.ogg`; cached per file. A name with no file, or a file
    // whose length cannot be read, writes one log line (once per name and folder) and gives a clip that
    // is not valid().
    Clip load(std::string_view folder, std::string_view name);

    // Kept for the whole run; the front ends and the sound buttons set it to 1 or 0.
    float masterVolume() const { return master_; }
    void setMasterVolume(float volume);

    // The mixer of the window front end. Voices that already play are started on it from their beginning.
    void setOutput(std::unique_ptr<AudioOutput> output);
    AudioOutput* output() const { return output_.get(); }

    // Streams of sound made while they play (video tracks), handed to the output, also to one set later.
    void addStream(std::shared_ptr<SampleStream> stream);
    void removeStream(SampleStream* stream);

    // Voices, for sources. Starting a clip that is not valid() does nothing and gives 0.
    VoiceId start(const Clip& clip, const void* owner, std::string_view node, bool loop, float volume,
                  float scale = 1);
    void stop(VoiceId voice);
    void setVolume(VoiceId voice, float volume);
    const Voice* voice(VoiceId voice) const;
    const std::vector<Voice>& voices() const { return voices_; }
    // Every voice of one source.
    void stopOwnedBy(const void* owner);
    void pauseOwnedBy(const void* owner);
    void resumeOwnedBy(const void* owner);
    // Sets each voice of the source to `volume` times its own share.
    void setVolumeOwnedBy(const void* owner, float volume);
    bool playingOwnedBy(const void* owner) const;

    // What was started and what plays, for tests and scenario files: take a mark, act, then ask what
    // started since it.
    uint64_t mark() const { return nextStart_; }
    std::span<const ClipStart> startsSince(uint64_t mark) const;
    bool startedSince(uint64_t mark, std::string_view clipName) const;
    bool startedSince(uint64_t mark, const Clip& clip) const { return startedSince(mark, clip.name()); }
    // Some voice plays this clip now (paused ones do not count; muted ones and master volume 0 do).
    bool isPlaying(std::string_view clipName) const;
    bool isPlaying(const Clip& clip) const { return isPlaying(clip.name()); }

    // Advances the voices by the frame's real seconds and ends those past their clip's end. A voice
    // started during this frame starts counting with the next one.
    void endFrame(double realDt) override;

private:
    Voice* find(VoiceId voice);
    void end(size_t index);

    Engine& engine_;
    std::unique_ptr<AudioOutput> output_;
    float master_ = 1;
    VoiceId nextVoice_ = 1;
    std::vector<Voice> voices_;
    std::vector<ClipStart> starts_;
    uint64_t nextStart_ = 0;
    std::map<std::string, Clip, std::less<>> cache_;
    std::vector<std::shared_ptr<SampleStream>> streams_;
};

// The sound clip `name` from `folder` ("games/GAME/sounds"), through the engine's Audio system.
Clip loadClip(Engine& engine, std::string_view folder, std::string_view name);

}  // namespace eng
