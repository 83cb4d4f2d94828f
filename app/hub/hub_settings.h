#pragma once
// The hub's own settings, stored with the preferences under keys no game reads: how a child plays (by touch,
// keyboard, one or two switches), the pace of the scanning, how much more time a switch user gets, which
// switch moves, and the sound. Read when the app starts and before every scene, so a setting reaches every
// game at once.

#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace hub {

// One setting: its key, its choices (the stored values and what the settings screen shows for them) and
// the value a store without the key reads as.
struct Setting {
    const char* key;
    std::vector<int> values;
    std::vector<std::string> shown;
    int fallback;

    // The index of the stored value among the choices (the fallback's when it is none of them).
    int index(int stored) const;
};

// "mode", "pace", "time", "switches", "sound".
const Setting& setting(const std::string& name);
const std::vector<std::string>& settingNames();

// The stored value of a setting, always one of its choices.
int stored(eng::Engine& engine, const std::string& name);

// Hands the scanning settings to the engine's focus system (and the ring its colours).
void applyFocusSettings(eng::Engine& engine);
// The master volume from the sound setting.
void applySound(eng::Engine& engine);

}  // namespace hub
