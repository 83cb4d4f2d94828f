/*
 * Carries out the division menu's presses: sound changes go to both the shared switch and the
 * video, while PlayGame and Exit set leaving_ so that only the first of them asks for a scene.
 */
#include "games/division/main_menu.h"

#include "games/division/store_keys.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/kit/sound_switch.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"

namespace division {

void MainMenu::start() {
    time().setScale(1);
    eng::kit::showSoundSwitch(engine(), volOn, volOff);
    if (vid) vid->setDirectAudioMute(0, engine().system<eng::Audio>().masterVolume() == 0);
    // Clearing the key lets the play scene's own sound be heard again on its next start.
    prefs().remove(keys::kBgAudio);
}

void MainMenu::PlayGame() {
    if (leaving_) return;
    leaving_ = true;
    scenes().load("SheepGameScene");
    // Each game begun from the menu starts from a score of 0.
    prefs().setInt(keys::kScore, 0);
}

void MainMenu::VolumeOn() {
    eng::kit::switchSound(engine(), true, volOn, volOff);
    if (vid) vid->setDirectAudioMute(0, false);
}

void MainMenu::VolumeOff() {
    eng::kit::switchSound(engine(), false, volOn, volOff);
    if (vid) vid->setDirectAudioMute(0, true);
}

void MainMenu::DorlunSite() { device().openUrl(engine().settings().website); }

void MainMenu::Exit() {
    if (leaving_) return;
    leaving_ = true;
    // The game's music ends here, so the home screen's own music starts afresh and alone.
    if (eng::Node* music = findWithTag("Music")) destroy(music);
    scenes().load("HomeScreen");
}

}  // namespace division
