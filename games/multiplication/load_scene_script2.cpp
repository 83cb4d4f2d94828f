#include "games/multiplication/load_scene_script2.h"

#include "platform/core/engine.h"

namespace multiplication {

namespace {
const char* sceneOf(int buildNo) {
    switch (buildNo) {
        case 0:
            return "HomeScreen";
        case 1:
            return "MulMainMenu";
        case 2:
            return "MulLevel2";
        case 3:
            return "MulLevel3";
        default:
            return nullptr;
    }
}
}  // namespace

void LoadSceneScript2::LoadScene(int buildNo) {
    // A panel of a paused play scene leads here, and the scene it opens must not start frozen.
    time().setScale(1);
    if (const char* name = sceneOf(buildNo)) scenes().load(name);
}

void LoadSceneScript2::QuitApplication() { device().quit(); }

void LoadSceneScript2::DorlunSite() { device().openUrl(engine().settings().website); }

}  // namespace multiplication
