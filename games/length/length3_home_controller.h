#pragma once
// The game's home scene: play (through the demonstration the first time), the demonstration on its own, and
// the way back to the app's home screen. Arriving here starts a fresh game.

#include "platform/core/behaviour.h"

namespace length {

class Length3_HomeController : public eng::Script<Length3_HomeController> {
public:
    void start() override;

    void Play();
    void HowToPlay();
    void Exit();

    static void describe(eng::Describe<Length3_HomeController>& d) {
        using H = Length3_HomeController;
        d.name("Length3_HomeController")
            .op("Play", &H::Play)
            .op("HowToPlay", &H::HowToPlay)
            .op("Exit", &H::Exit);
    }

private:
    // Set by the first button that leaves, so a second press before the load changes nothing.
    bool leaving_ = false;
    bool leave();
};

}  // namespace length
