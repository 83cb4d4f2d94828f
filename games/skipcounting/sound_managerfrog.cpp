/*
 * Plays the scene's sounds through two sources: effects as one-shots on the manager's own, praise
 * on the voice source. Other scripts reach it through sm, which is set in start(), so they must
 * check it for null.
 */
#include "games/skipcounting/sound_managerfrog.h"

#include "platform/core/node.h"

namespace skipcounting {

eng::Ref<SoundManagerfrog> SoundManagerfrog::sm;

void SoundManagerfrog::start() {
    sm = this;
    // Replaces whatever asc held, so the source must sit on this same node.
    asc = node().get<eng::AudioSource>();
}

void SoundManagerfrog::PlayClip(eng::Clip cliptoPlay) {
    if (asc) asc->playOneShot(cliptoPlay);
}

void SoundManagerfrog::PlayButtonSound() { PlayClip(buttonSound); }

void SoundManagerfrog::PlayWellDoneVoice() {
    if (!voiceSource) return;
    // The clip has to be set before play(), which plays the source's current clip.
    voiceSource->setClip(wellDonevoice);
    voiceSource->play();
}

void SoundManagerfrog::describe(eng::Describe<SoundManagerfrog>& d) {
    using S = SoundManagerfrog;
    d.name("SoundManagerfrog")
        .field("sm", &S::sm)
        .field("frogCroakSound", &S::frogCroakSound)
        .field("splashSound", &S::splashSound)
        .field("snakeHiss", &S::snakeHiss)
        .field("buttonSound", &S::buttonSound)
        .field("wellDonevoice", &S::wellDonevoice)
        .field("asc", &S::asc)
        .field("voiceSource", &S::voiceSource)
        .op("PlayButtonSound", &S::PlayButtonSound)
        .op("PlayWellDoneVoice", &S::PlayWellDoneVoice);
}

}  // namespace skipcounting
