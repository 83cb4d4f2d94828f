/*
 * Hides the screen at start, then sets the music's volume afresh each frame from whether that
 * screen is active.
 */
#include "games/tessellation/tess2_how_to_play.h"

namespace tessellation {

void Tess2HowToPlay::start() {
    if (HTPScreen) HTPScreen->setActive(false);
    eng::Node* music = findWithTag("Music");
    audObj = music ? music->get<eng::AudioSource>() : nullptr;
}

void Tess2HowToPlay::update(float) {
    if (!audObj) return;
    audObj->setVolume(HTPScreen && HTPScreen->activeSelf() ? 0 : kMusicVolume);
}

}  // namespace tessellation
