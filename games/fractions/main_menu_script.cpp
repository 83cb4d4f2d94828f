#include "games/fractions/main_menu_script.h"

#include <array>

#include "platform/core/engine.h"

namespace fractions {

void MainMenuScript::start() { time().setScale(1); }

void MainMenuScript::LoadScene(int buildNo) {
    // The numbers are the menu's own, not build-list positions, so the build list may be reordered freely.
    static constexpr std::array<const char*, 5> kScenes = {"HomeScreen", "EQFr1", "EQFr2", "EQFr3", "EQFrMM"};
    time().setScale(1);
    if (buildNo < 0 || size_t(buildNo) >= kScenes.size()) return;
    scenes().load(kScenes[size_t(buildNo)]);
}

void MainMenuScript::QuitGame() { device().quit(); }

}  // namespace fractions
