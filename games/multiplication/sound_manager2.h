#pragma once
// The play scene's sounds: effects and voice, the game-over sound and the button click.

#include <string>

#include "games/multiplication/level_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

namespace multiplication {

class SoundManager2 : public eng::Script<SoundManager2> {
public:
    Level1Sounds level1Sounds;
    Level2Sounds level2Sounds;
    eng::Clip buttonClickSound;
    static eng::Ref<SoundManager2> sm;
    eng::Ref<eng::AudioSource> asc;       // effects: the source on this node
    eng::Ref<eng::AudioSource> voiceSrc;  // voice: the first source of this node's tree
    eng::Clip gameOverSound;

    void start() override;
    void PlaySound(eng::Clip clipName);
    void PlayVoice(eng::Clip clipName);
    void PlayGameOverSound();
    void PlayButtonClickSound();

    static void describe(eng::Describe<SoundManager2>& d) {
        using S = SoundManager2;
        d.name("SoundManager2")
            .field("buttonClickSound", &S::buttonClickSound)
            .field("asc", &S::asc)
            .field("voiceSrc", &S::voiceSrc)
            .field("gameOverSound", &S::gameOverSound)
            .op("PlayButtonClickSound", &S::PlayButtonClickSound)
            .op("PlayGameOverSound", &S::PlayGameOverSound);
    }
};

}  // namespace multiplication
