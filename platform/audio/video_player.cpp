/*
 * Keeps a video's play state and clock, and moves it by real time. play() registers the player
 * with Videos, whose endFrame() drops players that are gone or no longer playing and advances the
 * rest. stop() just clears the state; the entry stays listed until the next endFrame().
 */
#include "platform/audio/video_player.h"

#include <algorithm>
#include <limits>
#include <cmath>

#include "platform/core/engine.h"

namespace eng {

VideoPlayer::VideoPlayer(const VideoPlayer& o)
    : ComponentOf<VideoPlayer>(o),
      clip(o.clip),
      poster(o.poster),
      length(o.length),
      looping(o.looping),
      playOnAwake(o.playOnAwake),
      muted_(o.muted_) {}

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
    // Tested before playing_, because a paused player still has playing_ set and would otherwise
    // never resume. It is also still listed in Videos, so it need not be added again.
    if (paused_) {
        paused_ = false;  // carries on where it was paused
        return;
    }
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    // advance() skips this frame, so the clock starts counting with the next one.
    startFrame_ = engine().time().frame();
    engine().system<Videos>().add(*this);
}

void VideoPlayer::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void VideoPlayer::pause() {
    if (playing_) paused_ = true;
}

void VideoPlayer::setDirectAudioMute(int track, bool mute) {
    if (track < 0) return;
    // Tracks skipped over by the growth start unmuted.
    if (size_t(track) >= muted_.size()) muted_.resize(size_t(track) + 1, false);
    muted_[size_t(track)] = mute;
}

bool VideoPlayer::audioMuted(int track) const {
    return track >= 0 && size_t(track) < muted_.size() && muted_[size_t(track)];
}

void VideoPlayer::onEnable() {
    if (playOnAwake) play();
}

void VideoPlayer::onDisable() { stop(); }

void VideoPlayer::advance(double realDt, uint64_t frame) {
    if (!playing_ || paused_ || startFrame_ == frame) return;
    time_ += realDt;
    // The small slack absorbs rounding in the summed steps, so the end does not come a frame late.
    if (time_ + 1e-6 < length) return;
    if (looping && length > 0) {
        // The overshoot is kept: 2.01 s into a 2 s video becomes 0.01, so the loop does not drift.
        time_ = std::fmod(time_, double(length));
    } else {
        playing_ = false;
        time_ = length;
    }
}

void Videos::add(VideoPlayer& player) {
    for (auto& p : players_)
        if (p.get() == &player) return;
    players_.push_back(&player);
}

double Videos::stillFor() const {
    for (auto& p : players_)
        if (p && p->playing_ && !p->paused_) return 0;
    return std::numeric_limits<double>::infinity();
}

void Videos::endFrame(double realDt) {
    const uint64_t frame = engine_.time().frame();
    // Pruning comes first, so the loop below does not dereference an empty reference.
    players_.erase(std::remove_if(players_.begin(), players_.end(),
                                  [](const Ref<VideoPlayer>& p) { return !p || !p->playing_; }),
                   players_.end());
    for (auto& p : players_) p->advance(realDt, frame);
}

}  // namespace eng
