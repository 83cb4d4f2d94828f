#include "platform/backend/sdl/mixer_output.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/audio/sample_stream.h"
#include "platform/services/log.h"

namespace eng::window {

namespace {

// Some sound libraries print their own complaints about a missing device straight to standard error, a dozen
// lines for what the log says in one. They are silenced while the device is looked for.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::open(Log& log, size_t budgetBytes) {
    auto out = std::unique_ptr<MixerOutput>(new MixerOutput(log, budgetBytes));
    std::string failure;
    SDL_AudioSpec have{};
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = std::string("no audio system (") + SDL_GetError() + ")";
        } else {
            SDL_AudioSpec want{};
            want.freq = 44100;
            want.format = AUDIO_S16SYS;
            want.channels = 2;
            want.samples = 1024;
            want.callback = [](void* self, Uint8* buffer, int bytes) {
                static_cast<MixerOutput*>(self)->mix(buffer, bytes);
            };
            want.userdata = out.get();
            // The rate and the channels may differ (clips are converted to them); the samples stay 16-bit.
            out->device_ = SDL_OpenAudioDevice(
                nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
            if (out->device_ == 0) {
                failure = std::string("no audio device (") + SDL_GetError() + ")";
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    if (!failure.empty()) {
        log.line("sound: " + failure + "; playing silently");
        return nullptr;
    }
    out->format_ = {have.freq, have.channels};
    out->streamsFit_ = have.freq == SampleStream::kRate && have.channels == SampleStream::kChannels;
    if (!out->streamsFit_)
        log.line("sound: the device plays " + std::to_string(have.freq) + " Hz, " +
                 std::to_string(have.channels) + " channels; videos play without sound");
    out->lock();
    out->restIfSilent();
    out->unlock();
    if (!out->devicePaused_) SDL_PauseAudioDevice(out->device_, 0);
    return out;
}

MixerOutput::~MixerOutput() {
    SDL_CloseAudioDevice(device_);  // waits for the device's thread to leave the mix
    {
        std::lock_guard lock(streamsMutex_);
        for (auto& s : streams_) s->listened = false;
        streams_.clear();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::lock() { SDL_LockAudioDevice(device_); }
void MixerOutput::unlock() { SDL_UnlockAudioDevice(device_); }

std::shared_ptr<const MixerOutput::Samples> MixerOutput::clip(const std::string& path) {
    auto it = clips_.find(path);
    if (it != clips_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.samples;
    }
    if (std::find(failed_.begin(), failed_.end(), path) != failed_.end()) return nullptr;
    std::string why;
    std::optional<Samples> decoded = decodeClip(path, format_, why);
    if (!decoded) {
        failed_.push_back(path);
        log_.line("sound: cannot decode " + path + ": " + why);
        return nullptr;
    }
    auto samples = std::make_shared<const Samples>(std::move(*decoded));
    const size_t bytes = samples->size() * sizeof(int16_t);
    clips_[path] = Loaded{samples, bytes, ++uses_};
    used_ += bytes;
    trim();
    return samples;
}

void MixerOutput::trim() {
    while (used_ > budget_) {
        // The least recently started clip that no channel is playing.
        auto victim = clips_.end();
        lock();
        for (auto it = clips_.begin(); it != clips_.end(); ++it) {
            bool playing = false;
            for (const Channel& ch : channels_)
                if (ch.playing && ch.samples == it->second.samples) playing = true;
            if (!playing && (victim == clips_.end() || it->second.lastUse < victim->second.lastUse))
                victim = it;
        }
        // A finished channel lets go of its clip, so that the clip is freed here and now.
        if (victim != clips_.end())
            for (Channel& ch : channels_)
                if (ch.samples == victim->second.samples) ch.samples.reset();
        unlock();
        if (victim == clips_.end()) return;
        used_ -= victim->second.bytes;
        clips_.erase(victim);
    }
}

int MixerOutput::channelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelVoice_[ch] == voice) return ch;
    return -1;
}

void MixerOutput::applyVolume(int channel) {
    const int volume =
        int(std::lround(std::clamp(channelVolume_[channel] * master_, 0.0f, 1.0f) * kFullVolume));
    lock();
    channels_[channel].volume = volume;
    unlock();
}

void MixerOutput::start(VoiceId voice, const ClipData& clip, bool loop, float volume) {
    if (clip.path.empty()) return;
    std::shared_ptr<const Samples> samples = this->clip(clip.path);
    if (!samples) return;
    lock();  // so that a channel ending on the device's thread cannot pause the device meanwhile
    int channel = -1;
    for (int ch = 0; ch < kChannels && channel < 0; ++ch)
        if (!channels_[ch].playing) channel = ch;
    // With every channel busy the new sound is dropped: the voice state is kept by the Audio system anyway.
    if (channel >= 0) {
        channelVoice_[channel] = voice;
        channelVolume_[channel] = volume;
        Channel& ch = channels_[channel];
        ch.samples = std::move(samples);
        ch.at = 0;
        ch.playing = !ch.samples->empty();
        ch.looping = loop && ch.playing;
        ch.paused = false;
        ch.volume = int(std::lround(std::clamp(volume * master_, 0.0f, 1.0f) * kFullVolume));
        wake();
    }
    unlock();
}

void MixerOutput::wake() {
    if (!devicePaused_) return;
    devicePaused_ = false;
    SDL_PauseAudioDevice(device_, 0);
}

void MixerOutput::restIfSilent() {
    if (devicePaused_ || streamCount_ > 0) return;
    for (const Channel& ch : channels_)
        if (ch.playing && !ch.paused) return;
    devicePaused_ = true;
    SDL_PauseAudioDevice(device_, 1);
}

void MixerOutput::stop(VoiceId voice) {
    int ch = channelOf(voice);
    if (ch < 0) return;
    lock();
    channels_[ch].playing = channels_[ch].looping = false;
    restIfSilent();
    unlock();
    channelVoice_[ch] = 0;
}

void MixerOutput::pause(VoiceId voice) {
    int ch = channelOf(voice);
    if (ch < 0) return;
    lock();
    channels_[ch].paused = true;
    restIfSilent();
    unlock();
}

void MixerOutput::resume(VoiceId voice) {
    int ch = channelOf(voice);
    if (ch < 0) return;
    lock();
    channels_[ch].paused = false;
    if (channels_[ch].playing) wake();
    unlock();
}

void MixerOutput::setVolume(VoiceId voice, float volume) {
    int ch = channelOf(voice);
    if (ch < 0) return;
    channelVolume_[ch] = volume;
    applyVolume(ch);
}

void MixerOutput::addStream(std::shared_ptr<SampleStream> stream) {
    if (!streamsFit_ || !stream) return;
    stream->listened = true;
    {
        std::lock_guard lock(streamsMutex_);
        streams_.push_back(std::move(stream));
        streamCount_ = int(streams_.size());
    }
    lock();
    wake();
    unlock();
}

void MixerOutput::removeStream(SampleStream* stream) {
    {
        std::lock_guard lock(streamsMutex_);
        for (auto it = streams_.begin(); it != streams_.end(); ++it)
            if (it->get() == stream) {
                stream->listened = false;
                streams_.erase(it);
                streamCount_ = int(streams_.size());
                break;
            }
    }
    lock();
    restIfSilent();
    unlock();
}

void MixerOutput::mix(uint8_t* out, int bytes) {
    // Silence, the streams into it, then each channel added over them with its volume and clipped, a clip
    // that loops starting again within the same buffer.
    std::memset(out, 0, size_t(bytes));
    if (streamsFit_) mixStreams(reinterpret_cast<int16_t*>(out), size_t(bytes) / (sizeof(int16_t) * 2));
    const size_t len = size_t(bytes);
    bool ended = false;
    for (Channel& ch : channels_) {
        if (!ch.playing || ch.paused || !ch.samples) continue;
        const auto* clip = reinterpret_cast<const Uint8*>(ch.samples->data());
        const size_t clipBytes = ch.samples->size() * sizeof(int16_t);
        size_t index = 0;
        while (ch.playing && index < len) {
            const size_t n = std::min(clipBytes - ch.at, len - index);
            SDL_MixAudioFormat(out + index, clip + ch.at, AUDIO_S16SYS, Uint32(n), ch.volume);
            ch.at += n;
            index += n;
            if (ch.at >= clipBytes) {
                ch.at = 0;
                if (!ch.looping) {
                    ch.playing = false;
                    ended = true;
                }
            }
        }
    }
    if (ended) restIfSilent();
}

void MixerOutput::mixStreams(int16_t* dst, size_t frames) {
    std::lock_guard lock(streamsMutex_);
    streamScratch_.resize(frames * SampleStream::kChannels);
    const float master = streamMaster_;
    for (auto& s : streams_) {
        if (s->paused) continue;
        const size_t got = s->read(streamScratch_.data(), frames);
        if (s->muted || master <= 0) continue;  // heard or not, the track keeps its place
        for (size_t i = 0; i < got * SampleStream::kChannels; ++i) {
            const int v = dst[i] + int(std::lround(streamScratch_[i] * master));
            dst[i] = int16_t(std::clamp(v, -32768, 32767));
        }
    }
}

void MixerOutput::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    {
        std::lock_guard lock(streamsMutex_);
        streamMaster_ = master_;
    }
    for (int ch = 0; ch < kChannels; ++ch) applyVolume(ch);
}

}  // namespace eng::window
