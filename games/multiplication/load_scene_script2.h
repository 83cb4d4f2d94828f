#pragma once
// Every way out of a multiplication scene: the game's own scene numbers, leaving the app and the website.

#include "platform/core/behaviour.h"

namespace multiplication {

class LoadSceneScript2 : public eng::Script<LoadSceneScript2> {
public:
    // 0 the app's home screen, 1 this game's menu, 2 the play scene, 3 the harder round; other numbers load
    // nothing. These are the game's own numbers, not build-list positions.
    void LoadScene(int buildNo);
    void QuitApplication();
    void DorlunSite();

    static void describe(eng::Describe<LoadSceneScript2>& d) {
        d.name("LoadSceneScript2")
            .op("LoadScene", &LoadSceneScript2::LoadScene)
            .op("QuitApplication", &LoadSceneScript2::QuitApplication)
            .op("DorlunSite", &LoadSceneScript2::DorlunSite);
    }
};

}  // namespace multiplication
