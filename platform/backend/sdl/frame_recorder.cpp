/*
 * Writes a run's pictures and sound to raw files in step with its frames. Each capture first has
 * the tape mix one frame of sound, then reads the window back and appends it. The sound system
 * talks to a TapeOutput, which only edits the tape's lists of voices and streams; nothing is heard
 * or advanced until the next frame is mixed. An output must therefore be gone before its tape.
 */
#include "platform/backend/sdl/frame_recorder.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/audio/sample_stream.h"
#include "platform/video/video_decoder.h"

namespace eng::window {

std::unique_ptr<FrameRecorder> FrameRecorder::fromEnvironment() {
    const char* path = std::getenv("MG_RECORD_FRAMES");
    if (!path || !*path) return nullptr;
    std::FILE* f = std::fopen(path, "wb");
    if (!f) {
        std::fprintf(stderr, "mathgames: cannot record frames to %s: %s\n", path, std::strerror(errno));
        return nullptr;
    }
    // The constructor is private, so make_unique cannot be used.
    auto recorder = std::unique_ptr<FrameRecorder>(new FrameRecorder(f));
    if (const char* sound = std::getenv("MG_RECORD_SOUND"); sound && *sound) {
        // A sound file that cannot be opened costs only the sound; the pictures are still
        // recorded.
        if (std::FILE* sf = std::fopen(sound, "wb"))
            recorder->tape_ = std::make_unique<SoundTape>(sf);
        else
            std::fprintf(stderr, "mathgames: cannot record sound to %s: %s\n", sound, std::strerror(errno));
    }
    return recorder;
}

FrameRecorder::~FrameRecorder() {
    if (file_) std::fclose(file_);
}

void FrameRecorder::capture(SDL_Renderer* renderer) {
    // Comes before the file check, so the sound goes on even after picture recording has stopped.
    if (tape_) tape_->frame();
    if (!file_) return;
    int w = 0, h = 0;
    std::string problem;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        problem = std::string("the window has no size: ") + SDL_GetError();
    } else if (width_ && (w != width_ || h != height_)) {
        // Raw frames carry no header, so a reader could not tell where frames of another size
        // begin.
        problem = "the window changed size";
    } else {
        width_ = w;
        height_ = h;
        pixels_.resize(size_t(w) * size_t(h));
        // ARGB as native integers is B, G, R, A in memory on the little-endian machines we build for.
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), w * 4) != 0)
            problem = std::string("cannot read the window: ") + SDL_GetError();
        else if (std::fwrite(pixels_.data(), 4, pixels_.size(), file_) != pixels_.size())
            problem = "cannot write the frames";
    }
    if (problem.empty()) return;
    std::fprintf(stderr, "mathgames: recording stopped: %s\n", problem.c_str());
    std::fclose(file_);
    // Null marks recording as stopped: later captures return early and the destructor does not
    // close the file twice.
    file_ = nullptr;
}

// ---- the sound tape --------------------------------------------------------------------------------------

class TapeOutput final : public AudioOutput {
public:
    explicit TapeOutput(SoundTape& tape) : tape_(tape) {}
    // The run is over: what it played stops with it.
    ~TapeOutput() override {
        // Leaves the tape as new for the next run's output, except that decoded clips stay cached.
        tape_.voices_.clear();
        for (auto& s : tape_.streams_) s->listened = false;
        tape_.streams_.clear();
        tape_.master_ = 1;
    }
    void start(VoiceId voice, const ClipData& clip, bool loop, float volume) override {
        auto samples = tape_.clip(clip.path);
        // Empty clips never become voices, so the mixer can rely on a looping voice having
        // samples.
        if (!samples || samples->empty()) return;
        tape_.voices_.push_back({voice, std::move(samples), 0, loop, false, volume});
    }
    void stop(VoiceId voice) override {
        std::erase_if(tape_.voices_, [&](const SoundTape::Playing& p) { return p.id == voice; });
    }
    void pause(VoiceId voice) override {
        if (auto* p = tape_.find(voice)) p->paused = true;
    }
    void resume(VoiceId voice) override {
        if (auto* p = tape_.find(voice)) p->paused = false;
    }
    void setVolume(VoiceId voice, float volume) override {
        if (auto* p = tape_.find(voice)) p->volume = volume;
    }
    void setMasterVolume(float volume) override { tape_.master_ = std::clamp(volume, 0.0f, 1.0f); }
    void addStream(std::shared_ptr<SampleStream> stream) override {
        stream->listened = true;
        tape_.streams_.push_back(std::move(stream));
    }
    void removeStream(SampleStream* stream) override {
        stream->listened = false;
        std::erase_if(tape_.streams_, [&](const auto& s) { return s.get() == stream; });
    }

private:
    SoundTape& tape_;
};

SoundTape::~SoundTape() { std::fclose(file_); }

std::unique_ptr<AudioOutput> SoundTape::output() { return std::make_unique<TapeOutput>(*this); }

// Decodes a file once. A failure is kept as an empty clip, so it is reported once and then plays
// as nothing.
std::shared_ptr<const std::vector<int16_t>> SoundTape::clip(const std::string& path) {
    if (path.empty()) return nullptr;
    auto& slot = clips_[path];
    if (!slot) {
        auto samples = std::make_shared<std::vector<int16_t>>();
        std::string error;
        if (!decodeSoundFile(path, *samples, error))
            std::fprintf(stderr, "mathgames: cannot record the sound %s: %s\n", path.c_str(), error.c_str());
        slot = std::move(samples);
    }
    return slot;
}

SoundTape::Playing* SoundTape::find(VoiceId id) {
    for (auto& p : voices_)
        if (p.id == id) return &p;
    return nullptr;
}

// Adds voices and streams into 32-bit sums, then narrows them to 16 bits and writes 735 stereo
// samples, 2940 bytes, even when all is silent.
void SoundTape::frame() {
    constexpr size_t n = kSamplesPerFrame * 2;
    mix_.assign(n, 0);
    for (auto& v : voices_) {
        if (v.paused) continue;
        const auto& s = *v.samples;
        const float gain = v.volume * master_;
        // v.at counts stereo pairs while i counts single values, hence the factor 2.
        for (size_t i = 0; i < n && v.at * 2 < s.size();) {
            mix_[i] += int32_t(std::lround(s[v.at * 2] * gain));
            mix_[i + 1] += int32_t(std::lround(s[v.at * 2 + 1] * gain));
            i += 2;
            // A looping clip of 500 pairs plays them all, then its first 235 again, and starts the
            // next frame at pair 235.
            if (++v.at * 2 >= s.size() && v.loop) v.at = 0;
        }
    }
    // A voice that ran out is over (the sound system ends it on the same frame).
    std::erase_if(voices_, [](const Playing& p) { return !p.loop && p.at * 2 >= p.samples->size(); });
    scratch_.resize(n);
    for (auto& s : streams_) {
        if (s->paused) continue;
        // A stream may return fewer samples than asked; the rest of the frame simply gets nothing
        // from it.
        const size_t got = s->read(scratch_.data(), kSamplesPerFrame);
        // Checked after the read, so a muted stream keeps advancing with the run, whereas a paused
        // one stands still.
        if (s->muted) continue;
        for (size_t i = 0; i < got * 2; ++i) mix_[i] += int32_t(std::lround(scratch_[i] * master_));
    }
    out_.resize(n);
    // Clamped only after everything is added: 30000 + 10000 becomes 32767 instead of wrapping
    // round to a negative value.
    for (size_t i = 0; i < n; ++i) out_[i] = int16_t(std::clamp(mix_[i], -32768, 32767));
    std::fwrite(out_.data(), sizeof(int16_t), n, file_);
}

}  // namespace eng::window
