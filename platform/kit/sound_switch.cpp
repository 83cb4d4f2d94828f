/*
 * Each function ends in show, which activates one of the two nodes and deactivates the other,
 * skipping null ones.
 */
#include "platform/kit/sound_switch.h"

#include "platform/audio/audio.h"
#include "platform/core/engine.h"

namespace eng::kit {

namespace {
void show(Node* turnOn, Node* turnOff, bool soundOn) {
    if (turnOn) turnOn->setActive(!soundOn);
    if (turnOff) turnOff->setActive(soundOn);
}
}  // namespace

void showSoundSwitch(Engine& engine, Node* turnOn, Node* turnOff) {
    const float volume = engine.system<Audio>().masterVolume();
    // Exact comparison suits the 1 and 0 that switchSound writes; at 0.5 neither node is touched.
    if (volume == 1 || volume == 0) show(turnOn, turnOff, volume == 1);
}

void switchSound(Engine& engine, bool on, Node* turnOn, Node* turnOff) {
    engine.system<Audio>().setMasterVolume(on ? 1 : 0);
    show(turnOn, turnOff, on);
}

}  // namespace eng::kit
