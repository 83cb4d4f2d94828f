#pragma once
// An animation clip: either a run of pictures shown one per frame, or a function of normalised time (0 at the
// first frame, 1 at the end) that sets node properties such as a swing's angle. Clips are shared: players and
// copies of a template hold the same clip, so a script that raises a clip's frame rate speeds up every player
// of it at once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;

struct AnimationClip {
    std::string name;
    float frameRate = 12;  // frames per second of game time
    std::vector<std::string> pictures;
    // For clips without pictures: sets the node's properties at normalised time t.
    std::function<void(Node&, float t)> sample;
    int lengthFrames = 0;  // for clips without pictures
    bool loop = true;

    int frameCount() const { return pictures.empty() ? lengthFrames : int(pictures.size()); }
};

using AnimClipRef = std::shared_ptr<AnimationClip>;

AnimClipRef makePictureClip(std::string name, float frameRate, std::vector<std::string> pictures,
                            bool loop = true);
AnimClipRef makeSampledClip(std::string name, float frameRate, int lengthFrames,
                            std::function<void(Node&, float t)> sample, bool loop = true);

}  // namespace eng
