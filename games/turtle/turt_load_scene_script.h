#pragma once
// Every way out of a turtle scene: the game's own scene numbers, leaving the app and the website.

#include "platform/kit/scene_loader.h"

namespace turtle {

class TurtLoadSceneScript : public eng::kit::SceneLoader<TurtLoadSceneScript> {
public:
    // 0 the app's home screen, 1 a new game, 2 this game's menu.
    static constexpr const char* kScenes[] = {"HomeScreen", "TurtLevel1", "TurtMainMenu"};

    static void describe(eng::Describe<TurtLoadSceneScript>& d) {
        describeLoader(d.name("TurtLoadSceneScript"));
    }
};

}  // namespace turtle
