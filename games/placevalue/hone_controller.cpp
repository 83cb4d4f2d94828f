/*
 * Copies the stored flag once when the scene starts and lets that copy pick the play control's
 * target: 0 leads to the tutorial, anything else to the game.
 */
#include "games/placevalue/hone_controller.h"

#include <string>

#include "platform/core/scene.h"
#include "platform/services/preferences.h"

namespace placevalue {

void HoneController::start() {
    PlayedBefore = prefs().getInt("PlayedBefore", 0);
    log(std::to_string(PlayedBefore));
}

void HoneController::PlayBut() {
    if (PlayedBefore != 0) {
        scenes().load("PV2Game");
        return;
    }
    // Stored before the tutorial loads, so a tutorial skipped halfway still counts as shown.
    prefs().setInt("PlayedBefore", 1);
    scenes().load("PV2HowToPlay");
}

void HoneController::HowToPlayBut() { scenes().load("PV2HowToPlay"); }

void HoneController::ExitBut() { scenes().load("HomeScreen"); }

}  // namespace placevalue
