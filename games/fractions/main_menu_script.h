#pragma once
// The fractions game's scene switcher: the menu's level and home buttons, and the way back to the menu from
// any fractions scene.

#include "platform/core/behaviour.h"

namespace fractions {

class MainMenuScript : public eng::Script<MainMenuScript> {
public:
    void start() override;
    // 0 home, 1 to 3 the levels, 4 the menu; any other number loads nothing.
    void LoadScene(int buildNo);
    void QuitGame();

    static void describe(eng::Describe<MainMenuScript>& d) {
        d.name("MainMenuScript")
            .op("LoadScene", &MainMenuScript::LoadScene)
            .op("QuitGame", &MainMenuScript::QuitGame);
    }
};

}  // namespace fractions
