/*
 * Opens and closes the how-to-play screen and, on each update, sets the two music sources to
 * silence or to their usual levels according to whether it is active.
 */
#include "games/division/how_to_play.h"

#include "games/division/sheep_music.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace division {

void HowToPlay::start() {
    if (HTPScreen) HTPScreen->setActive(false);
    obj = findWithTag("Music");
    obj2 = musicSources(obj.get());
}

void HowToPlay::update(float) {
    const bool open = HTPScreen && HTPScreen->activeSelf();
    // Both sources are needed; with fewer, the volumes stay as they are.
    if (obj2.size() < 2) return;
    const float first = open ? 0 : 0.35f, second = open ? 0 : 0.12f;
    if (obj2[0] && obj2[0]->volume() != first) obj2[0]->setVolume(first);
    if (obj2[1] && obj2[1]->volume() != second) obj2[1]->setVolume(second);
}

void HowToPlay::HowTP() {
    if (HTPScreen) HTPScreen->setActive(true);
}

void HowToPlay::close() {
    if (HTPScreen) HTPScreen->setActive(false);
}

}  // namespace division
