#pragma once
// Sound through SDL's mixer: each voice of the Audio system plays on one of 32 mixer channels; clips are
// decoded once and kept (bounded by bytes, and never while a channel still plays them). A clip longer than a
// few seconds (the music) is streamed instead, on the same channels (see clip_feeder.h); a page keeps every
// clip whole, having no thread to feed the stream from.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/backend/sdl/clip_feeder.h"
#include "platform/backend/sdl/mixer_library.h"

namespace eng {
class Log;
}

namespace eng::window {

class MixerOutput final : public AudioOutput {
public:
    static constexpr int kChannels = 32;
    static constexpr size_t kDefaultBudget = size_t(12) << 20;
    // Clips longer than this are streamed.
    static constexpr double kStreamAboveSeconds = 5;

    // Opens the audio device, loading the mixer first if it is not yet (see mixer_library.h). When either is
    // missing, returns null after one log line: the app runs silently.
    static std::unique_ptr<MixerOutput> open(Log& log, size_t budgetBytes = kDefaultBudget,
                                             double streamAboveSeconds = kStreamAboveSeconds);
    ~MixerOutput() override;

    void start(VoiceId voice, const ClipData& clip, bool loop, float volume) override;
    void stop(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setMasterVolume(float volume) override;
    // Streams are mixed in by the mixer's music hook, which nothing else uses.
    void addStream(std::shared_ptr<SampleStream> stream) override;
    void removeStream(SampleStream* stream) override;
    // The audio device the mixer plays on, as SDL numbers it (0 when it cannot be told).
    uint32_t device() const { return device_; }

private:
    static void mixStreams(void* self, uint8_t* out, int bytes);
    // The device is paused while nothing plays, so that a still screen costs no mixing: woken when a voice
    // starts or resumes or a stream comes, paused when the last one stops, pauses or ends.
    static void channelFinished(int channel);
    void wake();
    void restIfSilent();  // with the device locked
    MixerOutput(const MixerLibrary& mix, Log& log, size_t budgetBytes, double streamAbove)
        : mix_(mix), log_(log), budget_(budgetBytes), streamAbove_(streamAbove) {}
    struct Loaded {
        Mix_Chunk* chunk = nullptr;
        size_t bytes = 0;
        uint64_t lastUse = 0;
    };
    Mix_Chunk* chunk(const std::string& path);
    // A reader of the clip when it is to be streamed, else null (played from a chunk).
    std::unique_ptr<ClipReader> streamed(const std::string& path);
    // Ends the channel that streams this clip, its samples all played.
    void halt(StreamedClip& clip);
    void trim();
    // The channel that plays this voice now, or -1 (finished, stolen, or never started).
    int channelOf(VoiceId voice) const;
    void applyVolume(int channel);

    static inline std::atomic<MixerOutput*> live_{nullptr};
    std::atomic<int> streamCount_{0};
    // Read and written with the device locked. Each channel's state is ours, not asked of the mixer: a
    // channel halted reports itself finished before the mixer counts it as stopped.
    enum class Channel : uint8_t { Idle, Playing, Paused };
    Channel channelState_[kChannels] = {};
    bool devicePaused_ = false;
    uint32_t device_ = 0;  // SDL's id of the mixer's device; 0 when it cannot be told, and it never rests

    const MixerLibrary& mix_;
    Log& log_;
    size_t budget_;
    double streamAbove_;
    std::map<std::string, bool> streamedPaths_;
    std::unique_ptr<ClipFeeder> feeder_;
    // The clip each channel streams, kept while the channel may still run its effect.
    std::shared_ptr<StreamedClip> channelClip_[kChannels];
    size_t used_ = 0;
    uint64_t uses_ = 0;
    float master_ = 1;
    std::map<std::string, Loaded> chunks_;
    std::vector<std::string> failed_;
    VoiceId channelVoice_[kChannels] = {};
    float channelVolume_[kChannels] = {};
    Mix_Chunk* channelChunk_[kChannels] = {};
    bool streamsFit_ = false;  // the device plays 44.1 kHz 16-bit stereo, the streams' own format
    std::mutex streamsMutex_;  // the list is read on the mixer's thread
    std::vector<std::shared_ptr<SampleStream>> streams_;
    std::vector<int16_t> streamScratch_;
    float streamMaster_ = 1;
};

}  // namespace eng::window
