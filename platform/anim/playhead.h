#pragma once
// Where a player stands in its clip. The position is counted in frames and grows by dt × the clip's frame
// rate at each step, so the frame shown is floor(time × frameRate) mod frames while the rate holds, and a
// rate changed in play changes the pace from then on without a jump.

#include <string>

#include "platform/anim/animation_clip.h"

namespace eng {

class Node;

class Playhead {
public:
    // From the first frame, shown at once.
    void play(Node& node, AnimClipRef clip);
    // Holds the pose it reached.
    void stop() { playing_ = false; }
    void advance(Node& node, double dt);

    bool playing() const { return playing_; }
    const AnimClipRef& clip() const { return clip_; }
    double position() const { return position_; }
    int frame() const { return frame_; }
    // The picture of the frame shown, for picture clips.
    const std::string& picture() const;

private:
    void apply(Node& node);

    AnimClipRef clip_;
    double position_ = 0;
    int frame_ = 0;
    bool playing_ = false;
};

}  // namespace eng
