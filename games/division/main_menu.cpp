/*
 * Sets the sound buttons from the master volume when the menu starts, then answers its buttons,
 * which call these methods by name. The audio system holds the volume, so start reads it back
 * instead of keeping a copy. PlayGame and Exit share leaving_: the first press of either wins, and
 * later presses of both do nothing.
 */
#include "games/division/main_menu.h"

#include "games/division/store_keys.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"

namespace division {

namespace {
void show(const eng::Ref<eng::Node>& n, bool on) {
    if (n) n->setActive(on);
}
}  // namespace

void MainMenu::start() {
    // The menu runs at normal speed, whatever time scale was set before it.
    time().setScale(1);
    const float master = engine().system<eng::Audio>().masterVolume();
    if (master == 1) {
        show(volOn, false);
        show(volOff, true);
    } else if (master == 0) {
        show(volOn, true);
        show(volOff, false);
    }
    // The video has a mute of its own, so it is set along with the master volume here and in both
    // volume methods.
    if (vid) vid->setDirectAudioMute(0, master == 0);
    prefs().remove(keys::kBgAudio);
}

void MainMenu::PlayGame() {
    if (leaving_) return;
    leaving_ = true;
    scenes().load("SheepGameScene");
    prefs().setInt(keys::kScore, 0);
}

void MainMenu::VolumeOn() {
    show(volOn, false);
    engine().system<eng::Audio>().setMasterVolume(1);
    if (vid) vid->setDirectAudioMute(0, false);
    show(volOff, true);
}

void MainMenu::VolumeOff() {
    show(volOff, false);
    engine().system<eng::Audio>().setMasterVolume(0);
    if (vid) vid->setDirectAudioMute(0, true);
    show(volOn, true);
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
