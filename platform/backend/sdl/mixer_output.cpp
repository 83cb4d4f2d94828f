#include "platform/backend/sdl/mixer_output.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/audio/sample_stream.h"
#include "platform/backend/sdl/clip_decode.h"
#include "platform/services/log.h"

namespace eng::window {

namespace {

// Some sound libraries print their own complaints about a missing device straight to standard error, a dozen
// lines for what the log says in one. They are silenced while the device is looked for.
class QuietStderr {
public:
    // Redirects the descriptor itself, so output from C libraries is caught too, as is whatever
    // other threads write meanwhile. If dup fails, nothing is redirected and the destructor has
    // nothing to restore.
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
    // A copy would restore and close the same saved descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::open(Log& log, size_t budgetBytes, double streamAboveSeconds) {
    std::string failure;
    const MixerLibrary* library = mixer(&failure);
    if (!library) {
        log.line("sound: no sound mixer (" + failure + "); playing silently");
        return nullptr;
    }
    const MixerLibrary& mix = *library;
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = std::string("no audio system (") + SDL_GetError() + ")";
        } else {
            mix.init(MIX_INIT_OGG);
            if (mix.openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
                failure = std::string("no audio device (") + Mix_GetError() + ")";
                mix.quit();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    if (!failure.empty()) {
        log.line("sound: " + failure + "; playing silently");
        return nullptr;
    }
    mix.allocateChannels(kChannels);
    auto out = std::unique_ptr<MixerOutput>(new MixerOutput(mix, log, budgetBytes, streamAboveSeconds));
    int rate = 0, channels = 0;
    Uint16 format = 0;
    mix.querySpec(&rate, &format, &channels);
    out->streamsFit_ =
        rate == SampleStream::kRate && format == AUDIO_S16SYS && channels == SampleStream::kChannels;
    if (out->streamsFit_) {
        mix.hookMusic(&MixerOutput::mixStreams, out.get());
#ifndef __EMSCRIPTEN__
        out->feeder_ =
            std::make_unique<ClipFeeder>(mix, [o = out.get()](StreamedClip& clip) { o->halt(clip); });
#endif
    } else
        log.line("sound: the device plays " + std::to_string(rate) + " Hz, " + std::to_string(channels) +
                 " channels; videos play without sound");
    // The mixer opens its device by SDL's device calls, whose ids start at 2 (1 is the old single-device
    // interface's, which locks and pauses nothing else), and does not say which: it is the one open.
    for (SDL_AudioDeviceID id = 2; id < 2 + 16 && !out->device_; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) out->device_ = id;
    live_ = out.get();
    mix.channelFinished(&MixerOutput::channelFinished);
    SDL_LockAudioDevice(out->device_);
    out->restIfSilent();
    SDL_UnlockAudioDevice(out->device_);
    return out;
}

MixerOutput::~MixerOutput() {
    mix_.channelFinished(nullptr);
    live_ = nullptr;
    mix_.hookMusic(nullptr, nullptr);
    {
        std::lock_guard lock(streamsMutex_);
        for (auto& s : streams_) s->listened = false;
        streams_.clear();
    }
    mix_.haltChannel(-1);
    feeder_.reset();
    for (auto& [path, l] : chunks_) mix_.freeChunk(l.chunk);
    mix_.closeAudio();
    mix_.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerOutput::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.chunk;
    }
    if (std::find(failed_.begin(), failed_.end(), path) != failed_.end()) return nullptr;
    Mix_Chunk* c = decodeClip(mix_, path);
    if (!c) {
        failed_.push_back(path);
        log_.line("sound: cannot decode " + path + ": " + Mix_GetError());
        return nullptr;
    }
    chunks_[path] = Loaded{c, c->alen, ++uses_};
    used_ += c->alen;
    trim();
    return c;
}

std::unique_ptr<ClipReader> MixerOutput::streamed(const std::string& path) {
    if (!feeder_) return nullptr;
    auto known = streamedPaths_.find(path);
    if (known != streamedPaths_.end() && !known->second) return nullptr;
    auto reader = ClipReader::open(mix_, path);
    const bool longClip = reader && reader->seconds() > streamAbove_;
    streamedPaths_[path] = longClip;
    return longClip ? std::move(reader) : nullptr;
}

void MixerOutput::trim() {
    while (used_ > budget_) {
        // The least recently started clip that no channel is playing.
        auto victim = chunks_.end();
        for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
            bool playing = false;
            for (int ch = 0; ch < kChannels; ++ch)
                if (channelChunk_[ch] == it->second.chunk && mix_.playing(ch)) playing = true;
            if (!playing && (victim == chunks_.end() || it->second.lastUse < victim->second.lastUse))
                victim = it;
        }
        if (victim == chunks_.end()) return;
        for (int ch = 0; ch < kChannels; ++ch)
            if (channelChunk_[ch] == victim->second.chunk) channelChunk_[ch] = nullptr;
        mix_.freeChunk(victim->second.chunk);
        used_ -= victim->second.bytes;
        chunks_.erase(victim);
    }
}

// Voice 0 marks a free entry, so it never matches. A clip that ends by itself keeps its voice here
// until another start takes the channel.
int MixerOutput::channelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelVoice_[ch] == voice) return ch;
    return -1;
}

void MixerOutput::applyVolume(int channel) {
    mix_.volume(channel,
                int(std::lround(std::clamp(channelVolume_[channel] * master_, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerOutput::start(VoiceId voice, const ClipData& clip, bool loop, float volume) {
    if (clip.path.empty()) return;
    std::shared_ptr<StreamedClip> stream;
    if (auto reader = streamed(clip.path))
        stream = feeder_->play(std::move(reader), loop);  // null without a thread: then played whole
    Mix_Chunk* c = stream ? feeder_->silence() : chunk(clip.path);
    if (!c) return;
    int channel = -1;
    for (int ch = 0; ch < kChannels && channel < 0; ++ch)
        if (!mix_.playing(ch)) channel = ch;
    // With every channel busy the new sound is dropped: the voice state is kept by the Audio system anyway.
    if (channel < 0) {
        if (stream) stream->finished = true;
        return;
    }
    channelVoice_[channel] = voice;
    channelChunk_[channel] = c;
    channelVolume_[channel] = volume;
    applyVolume(channel);
    SDL_LockAudioDevice(device_);  // so that a channel ending on the mixer's thread cannot pause it meanwhile
    // The stream's effect goes on with the device still locked, so that no piece of the channel is mixed
    // without it; a channel's effects are cleared when it starts, so it goes on after.
    channelClip_[channel] = stream;
    if (mix_.playChannel(channel, c, stream || loop ? -1 : 0) >= 0) {
        channelState_[channel] = Channel::Playing;
        if (stream && !mix_.registerEffect(channel, &StreamedClip::fill, nullptr, stream.get()))
            mix_.haltChannel(channel);  // reports the channel finished
    } else if (stream) {
        stream->finished = true;
    }
    wake();
    SDL_UnlockAudioDevice(device_);
}

void MixerOutput::halt(StreamedClip& clip) {
    // On the feeder's thread. The channel may have been stopped and given to another sound meanwhile.
    SDL_LockAudioDevice(device_);
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelClip_[ch].get() == &clip && !clip.finished) mix_.haltChannel(ch);  // reports it finished
    SDL_UnlockAudioDevice(device_);
}

void MixerOutput::wake() {
    if (!devicePaused_) return;
    devicePaused_ = false;
    SDL_PauseAudioDevice(device_, 0);
}

void MixerOutput::restIfSilent() {
    if (devicePaused_ || streamCount_ > 0) return;
    for (Channel c : channelState_)
        if (c == Channel::Playing) return;
    devicePaused_ = true;
    SDL_PauseAudioDevice(device_, 1);
}

void MixerOutput::channelFinished(int channel) {
    // On the mixer's thread, which holds the device's lock (a recursive one) while it mixes; or inside a
    // halt, which holds it too.
    MixerOutput* out = live_.load();
    if (!out || channel < 0 || channel >= kChannels) return;
    out->channelState_[channel] = Channel::Idle;
    if (out->channelClip_[channel]) out->channelClip_[channel]->finished = true;  // freed on the next start
    out->restIfSilent();
}

void MixerOutput::stop(VoiceId voice) {
    int ch = channelOf(voice);
    if (ch < 0) return;
    mix_.haltChannel(ch);  // reports the channel finished
    channelVoice_[ch] = 0;
}

void MixerOutput::pause(VoiceId voice) {
    int ch = channelOf(voice);
    if (ch < 0) return;
    SDL_LockAudioDevice(device_);
    mix_.pause(ch);
    if (channelState_[ch] == Channel::Playing) channelState_[ch] = Channel::Paused;
    restIfSilent();
    SDL_UnlockAudioDevice(device_);
}

void MixerOutput::resume(VoiceId voice) {
    int ch = channelOf(voice);
    if (ch < 0) return;
    SDL_LockAudioDevice(device_);
    mix_.resume(ch);
    if (channelState_[ch] == Channel::Paused) channelState_[ch] = Channel::Playing;
    wake();
    SDL_UnlockAudioDevice(device_);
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
    SDL_LockAudioDevice(device_);
    wake();
    SDL_UnlockAudioDevice(device_);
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
    SDL_LockAudioDevice(device_);
    restIfSilent();
    SDL_UnlockAudioDevice(device_);
}

void MixerOutput::mixStreams(void* self, uint8_t* out, int bytes) {
    // On the mixer's thread. The buffer comes in silent; the channels are mixed over it afterwards.
    auto& m = *static_cast<MixerOutput*>(self);
    auto* dst = reinterpret_cast<int16_t*>(out);
    // A frame is one sample per channel: 4096 bytes of 16-bit stereo are 1024 frames.
    const size_t frames = size_t(bytes) / (sizeof(int16_t) * SampleStream::kChannels);
    std::lock_guard lock(m.streamsMutex_);
    m.streamScratch_.resize(frames * SampleStream::kChannels);
    const float master = m.streamMaster_;
    for (auto& s : m.streams_) {
        if (s->paused) continue;
        // May deliver fewer frames than asked; the rest of the buffer is left as it was.
        const size_t got = s->read(m.streamScratch_.data(), frames);
        if (s->muted || master <= 0) continue;  // heard or not, the track keeps its place
        for (size_t i = 0; i < got * SampleStream::kChannels; ++i) {
            const int v = dst[i] + int(std::lround(m.streamScratch_[i] * master));
            // Summed as int and then clamped: 30000 + 10000 becomes 32767 instead of wrapping to a
            // negative sample.
            dst[i] = int16_t(std::clamp(v, -32768, 32767));
        }
    }
}

void MixerOutput::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    {
        std::lock_guard lock(streamsMutex_);
        // The mixer's thread reads this copy under the lock, while master_ is used without one by
        // the channel volumes.
        streamMaster_ = master_;
    }
    for (int ch = 0; ch < kChannels; ++ch) applyVolume(ch);
}

}  // namespace eng::window
