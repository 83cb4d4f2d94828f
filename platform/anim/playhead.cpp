/*
 * Turns elapsed time into the frame a clip shows. play() resets the position and applies the first
 * frame; advance() adds time in frames, ends a clip that does not loop at its frame count, and has
 * apply() set a picture or call the clip's sample function. play() has to come first, since
 * advance() does nothing without a playing clip.
 */
#include "platform/anim/playhead.h"

#include <cmath>

#include "platform/anim/picture_target.h"

namespace eng {

namespace {
// Sums of 1/60 s steps land a hair under whole frames; this keeps frame k from showing a step late.
constexpr double kSlack = 1e-6;
}  // namespace

void Playhead::play(Node& node, AnimClipRef clip) {
    clip_ = std::move(clip);
    position_ = 0;
    // No index equals -1, so the first apply() counts as a change and shows its picture.
    frame_ = -1;
    playing_ = clip_ && clip_->frameCount() > 0;
    if (playing_) apply(node);
}

void Playhead::advance(Node& node, double dt) {
    if (!playing_ || !clip_) return;
    position_ += dt * clip_->frameRate;
    const int count = clip_->frameCount();
    if (count <= 0) {
        playing_ = false;
        return;
    }
    if (!clip_->loop && position_ + kSlack >= count) {
        position_ = count;
        playing_ = false;
    }
    apply(node);
}

void Playhead::apply(Node& node) {
    const int count = clip_->frameCount();
    const double whole = std::floor(position_ + kSlack);
    // With 4 frames, position 5.5 gives index 1 in a loop; a finished clip stands at 4 and is cut
    // to the last index, 3.
    int index = clip_->loop ? int(std::fmod(whole, double(count))) : int(whole);
    if (index >= count) index = count - 1;
    if (index < 0) index = 0;
    const bool changed = index != frame_;
    frame_ = index;
    if (!clip_->pictures.empty()) {
        if (changed) showPicture(node, clip_->pictures[size_t(index)]);
    } else if (clip_->sample) {
        double t = position_ / count;
        if (clip_->loop)
            t -= std::floor(t);
        else if (t > 1)
            t = 1;
        clip_->sample(node, float(t));
    }
}

const std::string& Playhead::picture() const {
    static const std::string none;
    if (!clip_ || clip_->pictures.empty() || frame_ < 0 || size_t(frame_) >= clip_->pictures.size())
        return none;
    return clip_->pictures[size_t(frame_)];
}

}  // namespace eng
