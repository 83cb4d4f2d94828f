#pragma once
// The skip-counting game's scene loader, behind the buttons of its menu and of the play scene's panels.

#include "platform/core/behaviour.h"

namespace skipcounting {

class LoadSceneScript : public eng::Script<LoadSceneScript> {
public:
    // 0: the app's home, 1: the play scene, 2: the game's menu; any other number only resets the time scale.
    void LoadScene(int buildNo);
    void QuitApplication();
    void DorlunSite();

    static void describe(eng::Describe<LoadSceneScript>& d) {
        using L = LoadSceneScript;
        d.name("LoadSceneScript")
            .op("LoadScene", &L::LoadScene)
            .op("QuitApplication", &L::QuitApplication)
            .op("DorlunSite", &L::DorlunSite);
    }
};

}  // namespace skipcounting
