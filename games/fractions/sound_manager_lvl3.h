/*
 * Gathers the UFO level's clips and its two sources behind one object, reached through the static
 * sm that start fills in. The UFO script calls the effect methods during arrival and take-off, but
 * puts its question on the speech source itself. The clip on that source therefore depends on who
 * wrote to it last.
 */
#pragma once
// Level 3's sounds: the UFO's effects on the manager's own source, and the question and the wrong voice on a
// speech source of their own, where each replaces the other.

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/clip.h"

namespace fractions {

class SoundManagerLvl3 : public eng::Script<SoundManagerLvl3> {
public:
    // Holds the manager that started last. UFOScript tests it for null before each use.
    static eng::Ref<SoundManagerLvl3> sm;

    eng::Clip UFOlandingsound;
    eng::Clip dooropeningSound;
    eng::Clip UFOhoverSound;
    eng::Clip whooshsound;
    eng::Clip UFOtakeOffsound;
    eng::Clip wrongspeechvoice;
    eng::Ref<eng::AudioSource> asc;  // the source on this node, for effects
    // Not looked up by start, so it has to be set from outside. UFOScript loads its question here
    // on arrival and again just before asking, since PlayWrongOptionVoice leaves its own clip on
    // the source.
    eng::Ref<eng::AudioSource> speechAudioSrc;

    void start() override;

    void PlayLandingSound();
    void Playdooropensound();
    void Playhoversound();
    void Playwhooshsound();
    void PlaytakeOffsound();
    void PlayAlienVoice();
    void PlayWrongOptionVoice();

    static void describe(eng::Describe<SoundManagerLvl3>& d) {
        d.name("SoundManagerLvl3")
            .field("sm", &SoundManagerLvl3::sm)
            .field("UFOlandingsound", &SoundManagerLvl3::UFOlandingsound)
            .field("dooropeningSound", &SoundManagerLvl3::dooropeningSound)
            .field("UFOhoverSound", &SoundManagerLvl3::UFOhoverSound)
            .field("whooshsound", &SoundManagerLvl3::whooshsound)
            .field("UFOtakeOffsound", &SoundManagerLvl3::UFOtakeOffsound)
            .field("wrongspeechvoice", &SoundManagerLvl3::wrongspeechvoice)
            .field("asc", &SoundManagerLvl3::asc)
            .field("speechAudioSrc", &SoundManagerLvl3::speechAudioSrc)
            .op("PlayLandingSound", &SoundManagerLvl3::PlayLandingSound)
            .op("Playdooropensound", &SoundManagerLvl3::Playdooropensound)
            .op("Playhoversound", &SoundManagerLvl3::Playhoversound)
            .op("Playwhooshsound", &SoundManagerLvl3::Playwhooshsound)
            .op("PlaytakeOffsound", &SoundManagerLvl3::PlaytakeOffsound)
            .op("PlayAlienVoice", &SoundManagerLvl3::PlayAlienVoice)
            .op("PlayWrongOptionVoice", &SoundManagerLvl3::PlayWrongOptionVoice);
    }

private:
    void effect(const eng::Clip& clip);
};

}  // namespace fractions
