/*
 * Turns the numbers set on buttons into scene loads and passes the other requests to the device.
 */
#include "games/skipcounting/load_scene_script.h"

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"

namespace skipcounting {

void LoadSceneScript::LoadScene(int buildNo) {
    // Done before any load, so a time scale changed during play doesn't carry over into the next
    // scene.
    time().setScale(1);
    switch (buildNo) {
        case 0:
            scenes().load("HomeScreen");
            break;
        case 1:
            scenes().load("SCLevel2");
            break;
        case 2:
            scenes().load("SCMainMenuScene");
            break;
        default:
            break;
    }
}

void LoadSceneScript::QuitApplication() { device().quit(); }

// The address comes from the engine's settings.
void LoadSceneScript::DorlunSite() { device().openUrl(engine().settings().website); }

}  // namespace skipcounting
