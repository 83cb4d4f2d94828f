#pragma once
// Every way out of a multiplication scene: the game's own scene numbers, leaving the app and the website.

#include "platform/kit/scene_loader.h"

namespace multiplication {

class LoadSceneScript2 : public eng::kit::SceneLoader<LoadSceneScript2> {
public:
    // 0 the app's home screen, 1 this game's menu, 2 the play scene, 3 the harder round.
    static constexpr const char* kScenes[] = {"HomeScreen", "MulMainMenu", "MulLevel2", "MulLevel3"};

    static void describe(eng::Describe<LoadSceneScript2>& d) { describeLoader(d.name("LoadSceneScript2")); }
};

}  // namespace multiplication
