/*
 * Holds Level 2's clips and the one source that plays them. Callers reach the manager through the
 * static sm, which start fills in, and each public play method hands its own clip to one of the
 * two private helpers. describe registers the fields and play methods by name with the engine.
 */
#pragma once
// Level 2's sounds, all on the source of the manager's own node: effects play over what it plays, voices
// replace it.

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/clip.h"

namespace fractions {

class SoundManagerLvl2 : public eng::Script<SoundManagerLvl2> {
public:
    // Null until start has run, so callers test it first, as the train controller does at play and
    // at game over.
    static eng::Ref<SoundManagerLvl2> sm;

    eng::Clip blastSound;
    eng::Clip zoomOutSound;
    eng::Clip bridgePlacedSound;
    eng::Clip wrongAnswerVoice;
    eng::Clip notAnsweredvoice;
    // Set by start from this node's own source, replacing any value given before. The helpers skip
    // playing while it is null.
    eng::Ref<eng::AudioSource> asc;

    void start() override;

    void PlayBlastSound();
    void PlayZoomOutSound();
    void PlayBridgePlacedSound();
    void PlayWrongVoice();
    void PlaynotAnsweredVoice();

    static void describe(eng::Describe<SoundManagerLvl2>& d) {
        d.name("SoundManagerLvl2")
            .field("sm", &SoundManagerLvl2::sm)
            .field("blastSound", &SoundManagerLvl2::blastSound)
            .field("zoomOutSound", &SoundManagerLvl2::zoomOutSound)
            .field("bridgePlacedSound", &SoundManagerLvl2::bridgePlacedSound)
            .field("wrongAnswerVoice", &SoundManagerLvl2::wrongAnswerVoice)
            .field("notAnsweredvoice", &SoundManagerLvl2::notAnsweredvoice)
            .field("asc", &SoundManagerLvl2::asc)
            .op("PlayBlastSound", &SoundManagerLvl2::PlayBlastSound)
            .op("PlayZoomOutSound", &SoundManagerLvl2::PlayZoomOutSound)
            .op("PlayBridgePlacedSound", &SoundManagerLvl2::PlayBridgePlacedSound)
            .op("PlayWrongVoice", &SoundManagerLvl2::PlayWrongVoice)
            .op("PlaynotAnsweredVoice", &SoundManagerLvl2::PlaynotAnsweredVoice);
    }

private:
    void effect(const eng::Clip& clip);
    void voice(const eng::Clip& clip);
};

}  // namespace fractions
