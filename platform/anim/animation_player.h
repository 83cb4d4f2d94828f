#pragma once
// Plays animation clips on its node in game time (a paused game holds it). It plays its default clip when it
// first runs if playAutomatically is set; stop() holds the pose reached, and disabling the player holds it
// too, until it is enabled again.

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/anim/playhead.h"
#include "platform/core/behaviour.h"

namespace eng {

class AnimationPlayer : public Script<AnimationPlayer> {
public:
    AnimationPlayer() = default;
    explicit AnimationPlayer(AnimClipRef defaultClip, bool playAutomatically = true)
        : clip(std::move(defaultClip)), playAutomatically(playAutomatically) {}
    // A copy shares the clips and starts from the beginning.
    AnimationPlayer(const AnimationPlayer& o)
        : Script<AnimationPlayer>(o), clip(o.clip), clips(o.clips), playAutomatically(o.playAutomatically) {}

    static void describe(Describe<AnimationPlayer>& d);

    AnimClipRef clip;                // the default clip
    std::vector<AnimClipRef> clips;  // others that play(name) can pick
    bool playAutomatically = true;

    // The default clip, from its first frame.
    void play();
    // The clip of that name (the default or one of clips); an unknown name writes one log line.
    void play(std::string_view clipName);
    void stop() { head_.stop(); }
    bool isPlaying() const { return head_.playing(); }
    bool isPlaying(std::string_view clipName) const;
    const Playhead& playhead() const { return head_; }
    int frame() const { return head_.frame(); }
    const std::string& picture() const { return head_.picture(); }

    void start() override;
    void update(float dt) override;
    bool needsFrames() const override { return head_.playing(); }

private:
    Playhead head_;
};

}  // namespace eng
