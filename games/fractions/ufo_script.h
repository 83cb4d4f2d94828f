#pragma once
// One on every UFO: it flies in and lands, lights up, lets its aliens out, shows its fraction and asks its
// question; after three right aliens it takes off in flames and calls the next UFO.
//
// Its children by index: 0 the lights, 1 the number display, 2 the fire; all hidden in the template.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/clip.h"
#include "platform/core/node.h"
#include "platform/core/routine.h"

namespace fractions {

class UFOScript : public eng::Script<UFOScript> {
public:
    std::vector<eng::Ref<eng::Node>> aliens;      // the alien group's children, in order
    std::vector<eng::Ref<eng::Node>> alienHeads;  // element k lights up for the (k+1)-th right alien
    eng::Ref<eng::Node> AlienPrefab;              // template: a node whose children are the aliens
    eng::Ref<eng::Node> currPrefab;               // this UFO's copy of it
    eng::Clip currSpeechAudio;                    // the spoken question

    void start() override;

    eng::Routine EnableLightsDisplayNumber();
    eng::Routine EnableAliens();
    eng::Routine DisableAliens();
    eng::Routine EnableFire();

    // The take-off, started once: later calls (a fourth right alien, a double tap) do nothing.
    void TakeOff();
    bool takingOff() const { return takingOff_; }

    static void describe(eng::Describe<UFOScript>& d) {
        d.name("UFOScript")
            .field("aliens", &UFOScript::aliens)
            .field("alienHeads", &UFOScript::alienHeads)
            .field("AlienPrefab", &UFOScript::AlienPrefab)
            .field("currPrefab", &UFOScript::currPrefab)
            .field("currSpeechAudio", &UFOScript::currSpeechAudio)
            .op("EnableLightsDisplayNumber", &UFOScript::EnableLightsDisplayNumber)
            .op("EnableAliens", &UFOScript::EnableAliens)
            .op("DisableAliens", &UFOScript::DisableAliens)
            .op("EnableFire", &UFOScript::EnableFire);
    }

private:
    void showChild(size_t index, bool shown);
    bool takingOff_ = false;
};

}  // namespace fractions
