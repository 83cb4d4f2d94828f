#pragma once
// Every way out of a turtle scene: the game's own scene numbers, leaving the app and the website.

#include "platform/core/behaviour.h"

namespace turtle {

class TurtLoadSceneScript : public eng::Script<TurtLoadSceneScript> {
public:
    // 0 the app's home screen, 1 a new game, 2 this game's menu; other numbers load nothing. These are the
    // game's own numbers, not build-list positions. The time scale is 1 afterwards, whatever the number.
    void LoadScene(int buildNo);
    void QuitApplication();
    void DorlunSite();

    static void describe(eng::Describe<TurtLoadSceneScript>& d) {
        d.name("TurtLoadSceneScript")
            .op("LoadScene", &TurtLoadSceneScript::LoadScene)
            .op("QuitApplication", &TurtLoadSceneScript::QuitApplication)
            .op("DorlunSite", &TurtLoadSceneScript::DorlunSite);
    }
};

}  // namespace turtle
