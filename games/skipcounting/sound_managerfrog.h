#pragma once
// The frog play scene's sounds: effects once over whatever the manager's own source plays, and the praise
// on a voice channel of its own.

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/clip.h"

namespace skipcounting {

class SoundManagerfrog : public eng::Script<SoundManagerfrog> {
public:
    static eng::Ref<SoundManagerfrog> sm;

    eng::Clip frogCroakSound;
    eng::Clip splashSound;
    eng::Clip snakeHiss;
    eng::Clip buttonSound;
    eng::Clip wellDonevoice;
    eng::Ref<eng::AudioSource> asc;
    eng::Ref<eng::AudioSource> voiceSource;

    void start() override;

    void PlayClip(eng::Clip cliptoPlay);
    void PlayButtonSound();
    void PlayWellDoneVoice();

    static void describe(eng::Describe<SoundManagerfrog>& d);
};

}  // namespace skipcounting
