#pragma once
// The place-value home scene: play (through the tutorial the first time on this device), how to play, and
// back to the app's home screen.

#include "platform/core/behaviour.h"

namespace placevalue {

class HoneController : public eng::Script<HoneController> {
public:
    int PlayedBefore = 0;  // the stored "PlayedBefore" as read when the scene started; 0: tutorial not shown

    void start() override;

    void PlayBut();
    void HowToPlayBut();
    void ExitBut();

    static void describe(eng::Describe<HoneController>& d) {
        using H = HoneController;
        d.name("HoneController")
            .field("PlayedBefore", &H::PlayedBefore)
            .op("PlayBut", &H::PlayBut)
            .op("HowToPlayBut", &H::HowToPlayBut)
            .op("ExitBut", &H::ExitBut);
    }
};

}  // namespace placevalue
