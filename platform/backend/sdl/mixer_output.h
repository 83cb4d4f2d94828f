#pragma once
// Sound through the audio device: each voice of the Audio system plays on one of 32 channels, mixed on the
// device's thread over the video tracks' samples; clips are decoded once and kept (bounded by bytes, and
// never while a channel still plays them).

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/backend/sdl/clip_decode.h"

namespace eng {
class Log;
}

namespace eng::window {

class MixerOutput final : public AudioOutput {
public:
    static constexpr int kChannels = 32;
    static constexpr size_t kDefaultBudget = size_t(12) << 20;
    static constexpr int kFullVolume = 128;  // a channel's volume steps, as the device's mixing takes them

    // Opens the audio device. When there is none, returns null after one log line: the app runs silently.
    static std::unique_ptr<MixerOutput> open(Log& log, size_t budgetBytes = kDefaultBudget);
    ~MixerOutput() override;

    void start(VoiceId voice, const ClipData& clip, bool loop, float volume) override;
    void stop(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setMasterVolume(float volume) override;
    // Streams (video sound tracks) are mixed first, then the channels over them.
    void addStream(std::shared_ptr<SampleStream> stream) override;
    void removeStream(SampleStream* stream) override;

    // Mixes one buffer of the device's: what the device's thread calls, with the device locked.
    void mix(uint8_t* out, int bytes);

private:
    using Samples = std::vector<int16_t>;
    // One playing clip. Read and written with the device locked.
    struct Channel {
        std::shared_ptr<const Samples> samples;
        size_t at = 0;  // bytes played
        bool playing = false, looping = false, paused = false;
        int volume = kFullVolume;
    };
    void mixStreams(int16_t* out, size_t frames);
    // The device is paused while nothing plays, so that a still screen costs no mixing: woken when a voice
    // starts or resumes or a stream comes, paused when the last one stops, pauses or ends.
    void wake();
    void restIfSilent();  // with the device locked
    void lock();
    void unlock();
    MixerOutput(Log& log, size_t budgetBytes) : log_(log), budget_(budgetBytes) {}
    struct Loaded {
        std::shared_ptr<const Samples> samples;
        size_t bytes = 0;
        uint64_t lastUse = 0;
    };
    std::shared_ptr<const Samples> clip(const std::string& path);
    void trim();
    // The channel that plays this voice now, or -1 (finished, stolen, or never started).
    int channelOf(VoiceId voice) const;
    void applyVolume(int channel);

    uint32_t device_ = 0;
    DeviceFormat format_;
    Channel channels_[kChannels];
    bool devicePaused_ = false;  // read and written with the device locked
    std::atomic<int> streamCount_{0};

    Log& log_;
    size_t budget_;
    size_t used_ = 0;
    uint64_t uses_ = 0;
    float master_ = 1;
    std::map<std::string, Loaded> clips_;
    std::vector<std::string> failed_;
    VoiceId channelVoice_[kChannels] = {};
    float channelVolume_[kChannels] = {};
    bool streamsFit_ = false;  // the device plays 44.1 kHz 16-bit stereo, the streams' own format
    std::mutex streamsMutex_;  // the list is read on the device's thread
    std::vector<std::shared_ptr<SampleStream>> streams_;
    std::vector<int16_t> streamScratch_;
    float streamMaster_ = 1;
};

}  // namespace eng::window
