/*
 * Builds shared clips of two kinds, from pictures or from a sampling function. A sampled clip must
 * leave its pictures empty, because frameCount uses lengthFrames only then; a picture clip takes
 * its length from the list.
 */
#include "platform/anim/animation_clip.h"

namespace eng {

AnimClipRef makePictureClip(std::string name, float frameRate, std::vector<std::string> pictures, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->frameRate = frameRate;
    c->pictures = std::move(pictures);
    c->loop = loop;
    return c;
}

AnimClipRef makeSampledClip(std::string name, float frameRate, int lengthFrames,
                            std::function<void(Node&, float t)> sample, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->frameRate = frameRate;
    c->lengthFrames = lengthFrames;
    c->sample = std::move(sample);
    c->loop = loop;
    return c;
}

}  // namespace eng
