#pragma once
// The play scene's three sounds, loaded by name from the game's sound resources and played once over
// whatever the scene's sound source is playing.

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/clip.h"

namespace placevalue {

class SoundManagerPV : public eng::Script<SoundManagerPV> {
public:
    // Class-wide, as there is one sound manager in the scene; Audiosrc reads as null once the scene is left.
    static eng::Clip applause;
    static eng::Clip wrong;
    static eng::Clip drop;
    static eng::Ref<eng::AudioSource> Audiosrc;

    void start() override;

    // "applause", "wrong" or "drop"; any other name does nothing.
    static void PlayAudio(const std::string& clip);

    static void describe(eng::Describe<SoundManagerPV>& d) { d.name("SoundManagerPV"); }
};

}  // namespace placevalue
