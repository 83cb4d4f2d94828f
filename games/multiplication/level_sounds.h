#pragma once
// The two sets of clips the sound manager holds. Only the first is ever played; the second stays in the
// scene for a level that would fire at its boxes instead of launching into them.

#include "platform/core/clip.h"

namespace multiplication {

struct Level1Sounds {
    eng::Clip correctSound;
    eng::Clip wrongsound;
    eng::Clip bouncesound;
    eng::Clip voiceover;
};

struct Level2Sounds {
    eng::Clip correctSound;
    eng::Clip wrongSound;
    eng::Clip voiceover;
    eng::Clip laserSound;
};

}  // namespace multiplication
