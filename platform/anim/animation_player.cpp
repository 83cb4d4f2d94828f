/*
 * Connects a playhead to its node: the play methods choose the clip, and update moves it on.
 */
#include "platform/anim/animation_player.h"

#include "platform/core/node.h"

namespace eng {

void AnimationPlayer::describe(Describe<AnimationPlayer>& d) {
    // play has two overloads, so the cast names the one without arguments.
    d.name("AnimationPlayer")
        .field("playAutomatically", &AnimationPlayer::playAutomatically)
        .op("Play", static_cast<void (AnimationPlayer::*)()>(&AnimationPlayer::play))
        .op("Stop", &AnimationPlayer::stop);
}

void AnimationPlayer::play() { head_.play(node(), clip); }

void AnimationPlayer::play(std::string_view clipName) {
    // The default clip is tried first and wins over one of the same name in clips.
    if (clip && clip->name == clipName) return head_.play(node(), clip);
    for (const AnimClipRef& c : clips)
        if (c && c->name == clipName) return head_.play(node(), c);
    log("Animation clip '" + std::string(clipName) + "' not found on '" + node().name() + "'");
}

bool AnimationPlayer::isPlaying(std::string_view clipName) const {
    return head_.playing() && head_.clip() && head_.clip()->name == clipName;
}

void AnimationPlayer::start() {
    // If a script called play before the first run, that clip goes on and isn't replaced by the
    // default.
    if (playAutomatically && clip && !head_.playing()) play();
}

void AnimationPlayer::update(float dt) { head_.advance(node(), dt); }

}  // namespace eng
