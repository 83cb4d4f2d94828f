/*
 * Loads the clips and finds the sound source once, in start(), and keeps them in statics so that
 * PlayAudio() needs no instance.
 */
#include "games/placevalue/sound_manager_pv.h"

#include "games/placevalue/scenes/assets.h"
#include "platform/audio/audio.h"
#include "platform/core/node.h"

namespace placevalue {

eng::Clip SoundManagerPV::applause;
eng::Clip SoundManagerPV::wrong;
eng::Clip SoundManagerPV::drop;
eng::Ref<eng::AudioSource> SoundManagerPV::Audiosrc;

void SoundManagerPV::start() {
    applause = eng::loadClip(engine(), kSounds, "applause");
    wrong = eng::loadClip(engine(), kSounds, "wrong");
    drop = eng::loadClip(engine(), kSounds, "drop");
    // The source has to sit on this same node.
    Audiosrc = node().get<eng::AudioSource>();
}

void SoundManagerPV::PlayAudio(const std::string& clip) {
    eng::AudioSource* source = Audiosrc;
    // Before start() has run, or with no source on the node, the request is dropped silently.
    if (!source) return;
    if (clip == "applause")
        source->playOneShot(applause);
    else if (clip == "wrong")
        source->playOneShot(wrong);
    else if (clip == "drop")
        source->playOneShot(drop);
}

}  // namespace placevalue
