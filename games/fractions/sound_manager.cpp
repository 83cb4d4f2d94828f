/*
 * Routes each play call to one of two helpers, effect on asc and voice on voiceSource, which do
 * nothing if their source is null.
 */
#include "games/fractions/sound_manager.h"

#include "platform/core/node.h"

namespace fractions {

eng::Ref<SoundManager> SoundManager::sm;

void SoundManager::start() {
    sm = this;
    // Overwrites whatever asc held. voiceSource is not looked up here and has to be set from
    // outside.
    asc = node().get<eng::AudioSource>();
}

void SoundManager::effect(const eng::Clip& clip) {
    if (!asc) return;
    asc->setClip(clip);
    asc->playOneShot(clip);
}

void SoundManager::voice(const eng::Clip& clip) {
    if (!voiceSource) return;
    voiceSource->setClip(clip);
    voiceSource->play();
}

void SoundManager::PlayBlastSound() { effect(blastSound); }
void SoundManager::PlayZoomOutSound() { effect(zoomOutSound); }
void SoundManager::PlayWrongSound() { effect(wrongSound); }
void SoundManager::PlayInstruction() { voice(voiceover); }
void SoundManager::PlaywrongVoice() { voice(wrongVoiceover); }
void SoundManager::PlaygameoverVoice() { voice(gameOverBirdvoice); }

}  // namespace fractions
