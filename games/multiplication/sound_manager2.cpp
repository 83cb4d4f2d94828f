#include "games/multiplication/sound_manager2.h"

#include "platform/core/engine.h"

namespace multiplication {

eng::Ref<SoundManager2> SoundManager2::sm;

namespace {
// Sets the clip and starts it, so whatever the source was playing stops.
void playOn(eng::AudioSource* source, const eng::Clip& clip) {
    if (!source) return;
    source->setClip(clip);
    source->play();
}
}  // namespace

void SoundManager2::start() {
    sm = this;
    asc = node().get<eng::AudioSource>();
    // The search starts at this node, so a source here serves the voice as well.
    voiceSrc = node().getInChildren<eng::AudioSource>();
}

void SoundManager2::PlaySound(eng::Clip clipName) { playOn(asc, clipName); }

void SoundManager2::PlayVoice(eng::Clip clipName) { playOn(voiceSrc, clipName); }

void SoundManager2::PlayGameOverSound() { playOn(asc, gameOverSound); }

void SoundManager2::PlayButtonClickSound() {
    if (asc) asc->playOneShot(buttonClickSound);
}

}  // namespace multiplication
