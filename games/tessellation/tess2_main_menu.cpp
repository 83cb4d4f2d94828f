/*
 * Prepares the store for a new game and leads out of the menu. The play scene reads score and
 * lives from the store, so they are written before it is loaded, and leaving_ lets just the first
 * leaving press through.
 */
#include "games/tessellation/tess2_main_menu.h"

#include <string>

#include "games/tessellation/store_keys.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/kit/sound_switch.h"
#include "platform/kit/stored_score.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"

namespace tessellation {

void Tess2MainMenu::start() {
    // The play scene's pause and result screens set the scale to 0, and its way back here does not
    // restore it.
    time().setScale(1);
    eng::kit::showSoundSwitch(engine(), volOn, volOff);
    if (Tess2HS)
        Tess2HS->text = "High Score: " + std::to_string(eng::kit::storedScore(prefs(), keys::kHighscore));
}

void Tess2MainMenu::Tess2Play() {
    if (leaving_) return;
    leaving_ = true;
    prefs().setInt(keys::kScore, 0);
    prefs().setInt(keys::kLife, 3);
    prefs().setInt(keys::kLevelExclusion, -1);
    scenes().load("Tess2GameScene");
}

void Tess2MainMenu::DorlunSite() { device().openUrl(engine().settings().website); }

void Tess2MainMenu::VolumeOn() {
    eng::kit::switchSound(engine(), true, volOn, volOff);
    // The video's direct audio is muted separately from the shared sound switch, so both change
    // together.
    if (vid) vid->setDirectAudioMute(0, false);
}

void Tess2MainMenu::VolumeOff() {
    eng::kit::switchSound(engine(), false, volOn, volOff);
    if (vid) vid->setDirectAudioMute(0, true);
}

void Tess2MainMenu::Exit() { device().quit(); }

void Tess2MainMenu::Home() {
    if (leaving_) return;
    leaving_ = true;
    if (eng::Node* music = findWithTag("Music")) destroy(music);
    scenes().load("HomeScreen");
}

}  // namespace tessellation
