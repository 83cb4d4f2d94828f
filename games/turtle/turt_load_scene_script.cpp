#include "games/turtle/turt_load_scene_script.h"

#include "platform/core/engine.h"

namespace turtle {

namespace {
const char* sceneOf(int buildNo) {
    switch (buildNo) {
        case 0:
            return "HomeScreen";
        case 1:
            return "TurtLevel1";
        case 2:
            return "TurtMainMenu";
        default:
            return nullptr;
    }
}
}  // namespace

void TurtLoadSceneScript::LoadScene(int buildNo) {
    // The pause panel leads here, and the scene it opens must not start frozen.
    time().setScale(1);
    if (const char* name = sceneOf(buildNo)) scenes().load(name);
}

void TurtLoadSceneScript::QuitApplication() { device().quit(); }

void TurtLoadSceneScript::DorlunSite() { device().openUrl(engine().settings().website); }

}  // namespace turtle
