#pragma once
// The turtle scenes' sounds: the crawl (again every second), the wrong answer, the wave at the water and
// the button click.

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/clip.h"

namespace turtle {

class TurtSoundManagerScript : public eng::Script<TurtSoundManagerScript> {
public:
    static eng::Ref<TurtSoundManagerScript> sm;

    eng::Clip correctSound;
    eng::Clip wrongsound;
    eng::Clip waveSound;
    eng::Clip buttonClick;
    eng::Ref<eng::AudioSource> asc;  // this node's own source
    eng::Ref<eng::AudioSource> crawlSource;

    void start() override;
    void PlayCrawlSoundRepeat();
    void CrawlSound();
    // The crawl falls silent and its repeat ends (the game is over).
    void StopCrawlSound();
    void PlaySound(const eng::Clip& clip);
    void PlayButtonClickSound();

    static void describe(eng::Describe<TurtSoundManagerScript>& d) {
        using S = TurtSoundManagerScript;
        d.name("TurtSoundManagerScript")
            .field("correctSound", &S::correctSound)
            .field("wrongsound", &S::wrongsound)
            .field("waveSound", &S::waveSound)
            .field("buttonClick", &S::buttonClick)
            .field("asc", &S::asc)
            .field("crawlSource", &S::crawlSource)
            .op("PlayCrawlSoundRepeat", &S::PlayCrawlSoundRepeat)
            .op("CrawlSound", &S::CrawlSound)
            .op("StopCrawlSound", &S::StopCrawlSound)
            .op("PlayButtonClickSound", &S::PlayButtonClickSound);
    }
};

}  // namespace turtle
