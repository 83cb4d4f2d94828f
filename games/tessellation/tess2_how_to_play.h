/*
 * HowTP and close only switch the screen node on or off; update reads that state each frame and
 * turns it into a volume, so neither of them touches the audio.
 */
#pragma once
// The menu's how-to-play screen; the music is silent while it shows.

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/node.h"

namespace tessellation {

class Tess2HowToPlay : public eng::Script<Tess2HowToPlay> {
public:
    static constexpr float kMusicVolume = 0.7f;

    eng::Ref<eng::Node> HTPScreen;
    // Found by tag in start; while it is empty, update sets no volume at all.
    eng::Ref<eng::AudioSource> audObj;

    void start() override;
    void update(float dt) override;

    void HowTP() {
        if (HTPScreen) HTPScreen->setActive(true);
    }
    void close() {
        if (HTPScreen) HTPScreen->setActive(false);
    }

    static void describe(eng::Describe<Tess2HowToPlay>& d) {
        using H = Tess2HowToPlay;
        d.name("Tess2HowToPlay")
            .field("HTPScreen", &H::HTPScreen)
            .field("audObj", &H::audObj)
            .op("HowTP", &H::HowTP)
            .op("close", &H::close);
    }
};

}  // namespace tessellation
