#pragma once
// The skip-counting game's scene loader, behind the buttons of its menu and of the play scene's panels.

#include "platform/kit/scene_loader.h"

namespace skipcounting {

class LoadSceneScript : public eng::kit::SceneLoader<LoadSceneScript> {
public:
    // 0 the app's home, 1 the play scene, 2 the game's menu.
    static constexpr const char* kScenes[] = {"HomeScreen", "SCLevel2", "SCMainMenuScene"};

    static void describe(eng::Describe<LoadSceneScript>& d) { describeLoader(d.name("LoadSceneScript")); }
};

}  // namespace skipcounting
