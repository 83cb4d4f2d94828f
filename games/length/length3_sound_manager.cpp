/*
 * start loads the clips and finds the audio source, keeping them in static members, so PlayAudio
 * can be called without an instance.
 */
#include "games/length/length3_sound_manager.h"

#include "platform/audio/audio.h"
#include "platform/core/engine.h"

namespace length {

eng::Clip Length3_SoundManager::wrong;
eng::Clip Length3_SoundManager::correct;
eng::Ref<eng::AudioSource> Length3_SoundManager::Audiosrc;

void Length3_SoundManager::start() {
    wrong = eng::loadClip(engine(), "games/length/sounds", "wrong");
    correct = eng::loadClip(engine(), "games/length/sounds", "correct");
    // The source must already be on this node; PlayAudio stays silent without it.
    Audiosrc = node().get<eng::AudioSource>();
}

void Length3_SoundManager::PlayAudio(const std::string& clip) {
    eng::AudioSource* source = Audiosrc;
    if (!source) return;
    if (clip == "wrong")
        source->playOneShot(wrong);
    else if (clip == "correct")
        source->playOneShot(correct);
}

}  // namespace length
