/*
 * Plays Level 3's effects through one helper on asc, while the two speech methods drive
 * speechAudioSrc directly. Each does nothing when its source is null.
 */
#include "games/fractions/sound_manager_lvl3.h"

#include "platform/core/node.h"

namespace fractions {

eng::Ref<SoundManagerLvl3> SoundManagerLvl3::sm;

void SoundManagerLvl3::start() {
    sm = this;
    asc = node().get<eng::AudioSource>();
}

void SoundManagerLvl3::effect(const eng::Clip& clip) {
    if (!asc) return;
    asc->setClip(clip);
    asc->playOneShot(clip);
}

void SoundManagerLvl3::PlayLandingSound() { effect(UFOlandingsound); }
void SoundManagerLvl3::Playdooropensound() { effect(dooropeningSound); }
void SoundManagerLvl3::Playhoversound() { effect(UFOhoverSound); }
void SoundManagerLvl3::Playwhooshsound() { effect(whooshsound); }
void SoundManagerLvl3::PlaytakeOffsound() { effect(UFOtakeOffsound); }

// Sets no clip itself: it plays what the speech source holds, which is the question UFOScript put
// there, or the wrong voice if that was set later.
void SoundManagerLvl3::PlayAlienVoice() {
    if (speechAudioSrc) speechAudioSrc->play();
}

void SoundManagerLvl3::PlayWrongOptionVoice() {
    if (!speechAudioSrc) return;
    speechAudioSrc->setClip(wrongspeechvoice);
    speechAudioSrc->play();
}

}  // namespace fractions
