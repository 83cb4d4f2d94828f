/*
 * Keeps a video's clock per UI element and couples it to a decoding stream and the mixer. Starting
 * a player reads its clip's length and enters it in the system's list; from then on the end of
 * each frame moves the clock, opens the stream if decoding is on, and takes the picture due. Two
 * clocks run side by side: one wraps at the clip's length for callers, the other keeps growing
 * because the stream stamps its pictures with loops counted on. Stopping drops stream, sound and
 * picture, and the list sheds the player at the next frame's end.
 */
#include "platform/video/video_player.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/audio/sample_stream.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/video/video_decoder.h"
#include "platform/video/video_stream.h"

namespace eng {

// The stream, sound and picture stay with the original, so two players never share a decoder.
VideoPlayer::VideoPlayer(const VideoPlayer& o)
    : ComponentOf<VideoPlayer>(o),
      clip(o.clip),
      poster(o.poster),
      length(o.length),
      looping(o.looping),
      playOnAwake(o.playOnAwake),
      muted_(o.muted_) {}

// Defined here because the header only forward-declares VideoStream, and destroying its unique_ptr
// needs the full type.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::describe(Describe<VideoPlayer>& d) {
    d.name("VideoPlayer")
        .field("clip", &VideoPlayer::clip)
        .field("length", &VideoPlayer::length)
        .field("looping", &VideoPlayer::looping)
        .field("playOnAwake", &VideoPlayer::playOnAwake)
        .op("Play", &VideoPlayer::play)
        .op("Stop", &VideoPlayer::stop)
        .op("Pause", &VideoPlayer::pause);
}

void VideoPlayer::play() {
    if (!isActiveAndEnabled()) return;
    if (paused_) {
        paused_ = false;  // carries on where it was paused
        if (sound_) sound_->paused = false;
        return;
    }
    if (playing_) return;
    // An ended video may still hold its last picture; it goes before the new round starts.
    release();
    playing_ = true;
    time_ = 0;
    played_ = 0;
    startFrame_ = engine().time().frame();
    Videos& videos = engine().system<Videos>();
    failed_ = !videos.probe(*this);
    // Added even when the probe failed, so that the clock still runs.
    videos.add(*this);
}

void VideoPlayer::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    played_ = 0;
    release();
}

void VideoPlayer::pause() {
    if (!playing_) return;
    paused_ = true;
    if (sound_) sound_->paused = true;
}

void VideoPlayer::setDirectAudioMute(int track, bool mute) {
    if (track < 0) return;
    // Muting track 2 on an empty list gives {false, false, true}. Only track 0 reaches the stream,
    // which carries no other.
    if (size_t(track) >= muted_.size()) muted_.resize(size_t(track) + 1, false);
    muted_[size_t(track)] = mute;
    if (track == 0 && sound_) sound_->muted = mute;
}

bool VideoPlayer::audioMuted(int track) const {
    return track >= 0 && size_t(track) < muted_.size() && muted_[size_t(track)];
}

void VideoPlayer::awake() {
    // The still picture is the element's own; a poster stands in for an element that has none.
    if (poster.empty()) return;
    if (auto* img = node().get<ui::Image>(); img && img->picture.empty()) img->picture = poster;
}

void VideoPlayer::onEnable() {
    if (playOnAwake) play();
}

void VideoPlayer::onDisable() { stop(); }

void VideoPlayer::onDestroy() { stop(); }

// Leaves the clock and flags alone, so endFrame can also use it for a video that has just ended.
void VideoPlayer::release() {
    if (sound_) {
        if (auto* audio = engine().findSystem<Audio>()) audio->removeStream(sound_.get());
        sound_.reset();
    }
    stream_.reset();  // stops and joins its thread
    picture_.reset();
}

void VideoPlayer::advance(double realDt, uint64_t frame) {
    // The frame that called play adds no time, as its seconds had partly passed before the start.
    if (!playing_ || paused_ || startFrame_ == frame) return;
    time_ += realDt;
    played_ += realDt;
    // The tolerance lets a sum of frame times that rounds just short of the length count as the
    // end.
    if (time_ + 1e-6 < length) return;
    if (looping && length > 0) {
        // With length 10, 9.99 + 0.03 wraps to 0.02, while played_ goes on to 10.02.
        time_ = std::fmod(time_, double(length));
    } else {
        playing_ = false;
        time_ = length;
    }
}

// ---- the system -----------------------------------------------------------------------------------------

Videos::~Videos() = default;

void Videos::add(VideoPlayer& player) {
    // A replayed video may still be listed for its last picture; a second entry would run its
    // clock twice a frame.
    for (auto& p : players_)
        if (p.get() == &player) return;
    players_.push_back(&player);
}

bool Videos::probe(VideoPlayer& player) {
    if (player.clip.empty()) return false;
    // Failures are remembered too, so a later play of the same clip neither opens the file nor
    // logs again.
    auto [it, fresh] = probes_.try_emplace(player.clip);
    if (fresh) {
        const std::filesystem::path file = assetPath(player.clip);
        std::error_code ec;
        std::string error;
        VideoDecoder decoder;
        if (!std::filesystem::is_regular_file(file, ec)) {
            engine_.log().line("Video '" + player.clip + "' not found");
        } else if (!decoder.open(file.string(), error)) {
            engine_.log().line("Video '" + player.clip + "' cannot be played: " + error);
        } else {
            it->second.ok = true;
            it->second.duration = decoder.info().duration;
        }
    }
    if (it->second.ok && it->second.duration > 0) player.length = float(it->second.duration);
    return it->second.ok;
}

void Videos::attach(VideoPlayer& p) {
    Audio& audio = engine_.system<Audio>();
    p.sound_ = std::make_shared<SampleStream>();
    // Mute and pause are set before the mixer gets the stream, since both may have been chosen
    // before any sound existed.
    p.sound_->muted = p.audioMuted(0);
    p.sound_->paused = p.paused_;
    audio.addStream(p.sound_);
    p.stream_ = std::make_unique<VideoStream>(assetPath(p.clip).string(), p.looping, p.sound_);
}

void Videos::endFrame(double realDt) {
    if (players_.empty()) return;
    const uint64_t frame = engine_.time().frame();
    players_.erase(
        std::remove_if(players_.begin(), players_.end(),
                       [](const Ref<VideoPlayer>& p) { return !p || (!p->playing_ && !p->picture_); }),
        players_.end());
    showing_ = false;
    for (auto& ref : players_) {
        VideoPlayer& p = *ref;
        p.advance(realDt, frame);
        if (decoding_ && p.playing_ && !p.failed_ && !p.stream_) attach(p);
        if (p.stream_) {
            VideoStream& s = *p.stream_;
            s.setLooping(p.looping);
            if (waitForPictures_ && !p.paused_) s.waitFor(p.played_, 1.0);
            if (s.state() == VideoStream::State::Failed) {
                engine_.log().line("Video '" + p.clip + "' cannot be played: " + s.error());
                probes_[p.clip].ok = false;
                p.failed_ = true;
                p.release();
            } else {
                p.picture_ = s.frameAt(p.played_);
                // A video that ended keeps its last picture and lets its decoder go.
                if (!p.playing_) {
                    // Held aside because release clears picture_ too. With the stream gone, later
                    // frames skip this block and the picture stays.
                    auto last = p.picture_;
                    p.release();
                    p.picture_ = std::move(last);
                }
            }
        }
        if (p.picture_ && p.isActiveAndEnabled()) showing_ = true;
    }
}

std::shared_ptr<const VideoFrame> Videos::pictureOn(const Node& node) const {
    for (const auto& p : players_)
        if (p && &p->node() == &node && p->picture_ && p->isActiveAndEnabled()) return p->picture_;
    return nullptr;
}

bool Videos::playing() const {
    for (const auto& p : players_)
        if (p && p->isPlaying()) return true;
    return false;
}

}  // namespace eng
