/*
 * Keeps a list of voices with their own clocks and mirrors changes to the output when one is set.
 * start() adds a voice and records the start; endFrame() moves the clocks on and drops voices that
 * reach their length, so this list, not the mixer, decides what plays. A voice leaves through
 * end(), which erases the entry and stops it on the output. Owners are compared by address and not
 * followed. The master volume goes to the output separately and is not multiplied into a voice's
 * volume.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/audio/clip_length.h"
#include "platform/audio/sample_stream.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"

namespace eng {

namespace {
// A voice ends on the frame whose clock reaches its length, with the same slack as the game's deadlines.
constexpr double kSlack = 1e-6;

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
}  // namespace

// At 5 s elapsed in a 2 s clip, a loop gives 1 and a one-shot gives 2. The length test keeps fmod
// from dividing by zero, which would give NaN.
double Voice::time() const {
    const double length = clip.length();
    if (loop && length > 0) return std::fmod(elapsed, length);
    return std::min(elapsed, length);
}

Audio::Audio(Engine& engine) : engine_(engine) {}

Audio::~Audio() = default;

// ---- clips -----------------------------------------------------------------------------------------------

Clip Audio::load(std::string_view folder, std::string_view name) {
    std::string key = std::string(folder) + '/' + std::string(name);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;

    auto data = std::make_shared<ClipData>();
    data->name = std::string(name);
    const std::filesystem::path dir = assetPath(folder);
    std::error_code ec;
    std::filesystem::path found;
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path file = dir / (std::string(name) + ext);
        // The error_code overload reports a failed lookup as false instead of throwing, so the
        // search goes on to the next extension.
        if (std::filesystem::is_regular_file(file, ec)) {
            found = file;
            break;
        }
    }
    if (found.empty()) {
        engine_.log().line("Sound clip '" + std::string(name) + "' not found in " + std::string(folder));
    } else if (std::optional<double> length = clipFileLength(found)) {
        data->path = found.string();
        data->length = *length;
    } else {
        engine_.log().line("Sound clip '" + std::string(name) + "' in " + std::string(folder) +
                           " could not be read");
    }
    Clip clip(std::move(data));
    // Failed loads are cached too, so a missing file is neither searched for nor logged again.
    cache_.emplace(std::move(key), clip);
    return clip;
}

Clip loadClip(Engine& engine, std::string_view folder, std::string_view name) {
    return engine.system<Audio>().load(folder, name);
}

// ---- master volume and output ----------------------------------------------------------------------------

void Audio::setMasterVolume(float volume) {
    master_ = clamp01(volume);
    if (output_) output_->setMasterVolume(master_);
}

void Audio::setOutput(std::unique_ptr<AudioOutput> output) {
    // The old output gives up its streams while it still exists; the streams themselves stay in
    // streams_ for the next output.
    if (output_)
        for (auto& s : streams_) output_->removeStream(s.get());
    output_ = std::move(output);
    if (!output_) return;
    // The level goes first, so the new output knows it before it is handed anything to sound.
    output_->setMasterVolume(master_);
    for (auto& s : streams_) output_->addStream(s);
    // The mixer cannot seek, so voices already under way start again from their beginning.
    for (const Voice& v : voices_) {
        output_->start(v.id, *v.clip.data(), v.loop, v.volume);
        // The pause has to follow start(), which is what makes the id known to the new output.
        if (v.paused) output_->pause(v.id);
    }
}

void Audio::addStream(std::shared_ptr<SampleStream> stream) {
    if (!stream) return;
    streams_.push_back(stream);
    if (output_) output_->addStream(std::move(stream));
}

void Audio::removeStream(SampleStream* stream) {
    auto it =
        std::find_if(streams_.begin(), streams_.end(), [&](const auto& s) { return s.get() == stream; });
    if (it == streams_.end()) return;
    // The output lets go before the erase, because streams_ may hold the last reference and the
    // raw pointer would then dangle.
    if (output_) output_->removeStream(stream);
    streams_.erase(it);
}

// ---- voices ----------------------------------------------------------------------------------------------

VoiceId Audio::start(const Clip& clip, const void* owner, std::string_view node, bool loop, float volume,
                     float scale) {
    if (!clip.valid()) return 0;
    Voice v;
    v.id = nextVoice_++;
    v.clip = clip;
    v.owner = owner;
    v.loop = loop;
    v.scale = scale;
    // Volume 0.5 with scale 0.4 gives 0.2. The scale is also kept on the voice, so a later change
    // of the source's volume can be multiplied by it again.
    v.volume = clamp01(volume * scale);
    v.startFrame = engine_.time().frame();
    voices_.push_back(v);
    // Entries are appended and not removed, so an entry's number equals its index; startsSince()
    // relies on this to use a mark as an offset.
    starts_.push_back({nextStart_++, clip.name(), std::string(node)});
    if (output_) output_->start(v.id, *clip.data(), loop, v.volume);
    return v.id;
}

Voice* Audio::find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const Voice* Audio::voice(VoiceId id) const { return const_cast<Audio*>(this)->find(id); }

void Audio::end(size_t index) {
    // The id is copied out first, since the erase moves later voices into this slot.
    const VoiceId id = voices_[index].id;
    voices_.erase(voices_.begin() + long(index));
    if (output_) output_->stop(id);
}

void Audio::stop(VoiceId id) {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].id == id) return end(i);
}

void Audio::setVolume(VoiceId id, float volume) {
    Voice* v = find(id);
    if (!v) return;
    v->volume = clamp01(volume);
    if (output_) output_->setVolume(id, v->volume);
}

void Audio::stopOwnedBy(const void* owner) {
    // Runs from the back because end() erases: the voices that shift down have already been
    // checked.
    for (size_t i = voices_.size(); i-- > 0;)
        if (voices_[i].owner == owner) end(i);
}

void Audio::pauseOwnedBy(const void* owner) {
    for (Voice& v : voices_) {
        if (v.owner != owner || v.paused) continue;
        v.paused = true;
        if (output_) output_->pause(v.id);
    }
}

void Audio::resumeOwnedBy(const void* owner) {
    for (Voice& v : voices_) {
        if (v.owner != owner || !v.paused) continue;
        v.paused = false;
        if (output_) output_->resume(v.id);
    }
}

void Audio::setVolumeOwnedBy(const void* owner, float volume) {
    for (Voice& v : voices_)
        if (v.owner == owner) setVolume(v.id, volume * v.scale);
}

bool Audio::playingOwnedBy(const void* owner) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.owner == owner && !v.paused; });
}

// ---- what was played -------------------------------------------------------------------------------------

std::span<const ClipStart> Audio::startsSince(uint64_t mark) const {
    // A mark beyond the list is cut to its size and gives an empty span. The span points into
    // starts_, so a later start() may invalidate it.
    const size_t from = std::min<uint64_t>(mark, starts_.size());
    return std::span<const ClipStart>(starts_).subspan(from);
}

bool Audio::startedSince(uint64_t mark, std::string_view clipName) const {
    for (const ClipStart& s : startsSince(mark))
        if (s.clip == clipName) return true;
    return false;
}

bool Audio::isPlaying(std::string_view clipName) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return !v.paused && v.clip.name() == clipName; });
}

double Audio::stillFor() const {
    // Infinity means no sound sets a limit: nothing plays, or what plays is looped or paused.
    double wait = std::numeric_limits<double>::infinity();
    for (const Voice& v : voices_)
        if (!v.paused && !v.loop) wait = std::min(wait, std::max(0.0, v.clip.length() - v.elapsed));
    return wait;
}

// Moves the clocks but ends nothing; a voice that passes its length here is dropped by the next
// endFrame() that counts it.
void Audio::passStill(double realSeconds) {
    for (Voice& v : voices_)
        if (!v.paused) v.elapsed += realSeconds;
}

void Audio::endFrame(double realDt) {
    const uint64_t frame = engine_.time().frame();
    for (size_t i = voices_.size(); i-- > 0;) {
        Voice& v = voices_[i];
        if (v.paused || v.startFrame == frame) continue;
        v.elapsed += realDt;
        // end() leaves v dangling, so this must stay the last use of v in the pass. Going from the
        // back keeps the remaining indexes valid.
        if (!v.loop && v.elapsed >= v.clip.length() - kSlack) end(i);
    }
}

}  // namespace eng
