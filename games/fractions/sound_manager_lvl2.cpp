/*
 * Plays Level 2's clips through two helpers that share asc and differ only in the last call:
 * playOneShot for effects, play for voices.
 */
#include "games/fractions/sound_manager_lvl2.h"

#include "platform/core/node.h"

namespace fractions {

eng::Ref<SoundManagerLvl2> SoundManagerLvl2::sm;

void SoundManagerLvl2::start() {
    sm = this;
    asc = node().get<eng::AudioSource>();
}

void SoundManagerLvl2::effect(const eng::Clip& clip) {
    if (!asc) return;
    asc->setClip(clip);
    asc->playOneShot(clip);
}

void SoundManagerLvl2::voice(const eng::Clip& clip) {
    // With asc null the voice is dropped, not kept for later.
    if (!asc) return;
    asc->setClip(clip);
    asc->play();
}

void SoundManagerLvl2::PlayBlastSound() { effect(blastSound); }
void SoundManagerLvl2::PlayZoomOutSound() { effect(zoomOutSound); }
void SoundManagerLvl2::PlayBridgePlacedSound() { effect(bridgePlacedSound); }
// The game-over step picks this voice when isAnswered is true, and PlaynotAnsweredVoice otherwise.
void SoundManagerLvl2::PlayWrongVoice() { voice(wrongAnswerVoice); }
void SoundManagerLvl2::PlaynotAnsweredVoice() { voice(notAnsweredvoice); }

}  // namespace fractions
