#pragma once
// The topics screen's way back to the home screen. The hub music plays on: only opening a game stops it.

#include "platform/core/behaviour.h"
#include "platform/core/scene.h"

namespace hub {

class BackToHome : public eng::Script<BackToHome> {
public:
    void Back() { scenes().load("HomeScreen"); }
    static void describe(eng::Describe<BackToHome>& d) { d.name("BackToHome").op("Back", &BackToHome::Back); }
};

}  // namespace hub
