#pragma once
// The launcher's swing: the character turns to and fro between the lowest and the highest angle of its aim.
// One clip serves every character of a scene, so raising its frame rate quickens them all.

#include "platform/anim/animation_clip.h"

namespace multiplication {

eng::AnimClipRef makeSwingClip();

}  // namespace multiplication
