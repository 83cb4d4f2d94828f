#pragma once
// Level 1's sounds: effects on the manager's own source, voices on a source of their own so that a voice
// replaces the one before it but never cuts an effect.

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/clip.h"

namespace fractions {

class SoundManager : public eng::Script<SoundManager> {
public:
    static eng::Ref<SoundManager> sm;

    eng::Clip blastSound;
    eng::Clip zoomOutSound;
    eng::Clip voiceover;
    eng::Clip wrongVoiceover;
    eng::Clip wrongSound;
    eng::Clip gameOverBirdvoice;
    eng::Ref<eng::AudioSource> asc;  // the source on this node, for effects
    eng::Ref<eng::AudioSource> voiceSource;

    void start() override;

    void PlayBlastSound();
    void PlayZoomOutSound();
    void PlayWrongSound();
    void PlayInstruction();
    void PlaywrongVoice();
    void PlaygameoverVoice();

    static void describe(eng::Describe<SoundManager>& d) {
        d.name("SoundManager")
            .field("blastSound", &SoundManager::blastSound)
            .field("zoomOutSound", &SoundManager::zoomOutSound)
            .field("voiceover", &SoundManager::voiceover)
            .field("wrongVoiceover", &SoundManager::wrongVoiceover)
            .field("wrongSound", &SoundManager::wrongSound)
            .field("gameOverBirdvoice", &SoundManager::gameOverBirdvoice)
            .field("asc", &SoundManager::asc)
            .field("voiceSource", &SoundManager::voiceSource)
            .op("PlayBlastSound", &SoundManager::PlayBlastSound)
            .op("PlayZoomOutSound", &SoundManager::PlayZoomOutSound)
            .op("PlayWrongSound", &SoundManager::PlayWrongSound)
            .op("PlayInstruction", &SoundManager::PlayInstruction)
            .op("PlaywrongVoice", &SoundManager::PlaywrongVoice)
            .op("PlaygameoverVoice", &SoundManager::PlaygameoverVoice);
    }

private:
    void effect(const eng::Clip& clip);
    void voice(const eng::Clip& clip);
};

}  // namespace fractions
