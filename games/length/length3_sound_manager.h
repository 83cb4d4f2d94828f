#pragma once
// The play scene's two verdict sounds, reached class-wide: the controller asks for one by name.

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/clip.h"

namespace length {

class Length3_SoundManager : public eng::Script<Length3_SoundManager> {
public:
    static eng::Clip wrong;
    static eng::Clip correct;
    static eng::Ref<eng::AudioSource> Audiosrc;  // the source on the sound manager's node

    void start() override;

    // "wrong" or "correct", played once over whatever plays; any other name, or no sound manager in the
    // scene, plays nothing.
    static void PlayAudio(const std::string& clip);

    static void describe(eng::Describe<Length3_SoundManager>& d) {
        d.name("Length3_SoundManager").field("Audiosrc", &Length3_SoundManager::Audiosrc);
    }
};

}  // namespace length
