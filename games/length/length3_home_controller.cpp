/*
 * Resets score and lives on arrival, then lets one button choose the next scene: Play, HowToPlay
 * and Exit pass through leave, which accepts the first press and refuses later ones.
 */
#include "games/length/length3_home_controller.h"

#include "games/length/store_keys.h"
#include "platform/core/engine.h"

namespace length {

void Length3_HomeController::start() {
    time().setScale(1);
    prefs().setInt(keys::kScore, 0);
    prefs().setInt(keys::kLives, 3);
}

bool Length3_HomeController::leave() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

void Length3_HomeController::Play() {
    if (!leave()) return;
    if (prefs().getInt(keys::kPlayedBefore, 0) == 1) {
        scenes().load("Length3_Game");
        return;
    }
    // Set before the demonstration loads, so the next Play skips it.
    prefs().setInt(keys::kPlayedBefore, 1);
    scenes().load("Length3_HowToPlay");
}

void Length3_HomeController::HowToPlay() {
    if (leave()) scenes().load("Length3_HowToPlay");
}

void Length3_HomeController::Exit() {
    if (leave()) scenes().load("HomeScreen");
}

}  // namespace length
