/*
 * Holds the table of the hub's settings and carries the stored choices into the focus system and
 * the audio. Each setting has a preference key, its permitted values, a caption for each value and
 * a fallback. Reads go through stored, which returns only values from the table, so the two apply
 * functions can convert them without checks of their own. Neither apply function runs by itself
 * when a preference changes; it has to be called again.
 */
#include "app/hub/hub_settings.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/input/focus.h"
#include "platform/kit/look.h"

namespace hub {

namespace {

const std::map<std::string, Setting>& all() {
    // Values and captions pair up by position, so both lists must keep the same length and order.
    // Each fallback must also be among its own values, because Setting::index searches for it
    // there.
    static const std::map<std::string, Setting> settings = {
        {"mode", {"HubScanMode", {0, 1, 2, 3}, {"Touch only", "Keyboard", "One switch", "Two switches"}, 0}},
        // Tenths of a second the highlight rests on each choice.
        {"pace",
         {"HubScanPace",
          {5, 10, 15, 20, 30, 40, 50},
          {"0.5 seconds", "1 second", "1.5 seconds", "2 seconds", "3 seconds", "4 seconds", "5 seconds"},
          15}},
        // Per cent of the usual speed of the games' time while playing by keyboard or switches.
        {"time",
         {"HubTimeFactor",
          {100, 75, 50, 33, 25},
          {"Usual speed", "3/4 speed", "Half speed", "1/3 speed", "1/4 speed"},
          100}},
        {"switches", {"HubSwitches", {0, 1}, {"Space moves, Enter picks", "Enter moves, Space picks"}, 0}},
        {"sound", {"HubSound", {1, 0}, {"On", "Off"}, 1}},
    };
    return settings;
}

}  // namespace

int Setting::index(int value) const {
    auto at = std::find(values.begin(), values.end(), value);
    // An unlisted value takes the fallback's place: 12 for "pace" is not in the list, so it
    // becomes 15, at index 2. The result is a position, not a value: for "sound", the value 1 is
    // at index 0.
    if (at == values.end()) at = std::find(values.begin(), values.end(), fallback);
    return int(at - values.begin());
}

const Setting& setting(const std::string& name) {
    // Uses find rather than creating an entry, so a misspelt name throws. The reference returned
    // stays valid, since the table is static and constant.
    auto it = all().find(name);
    if (it == all().end()) throw std::invalid_argument("no hub setting named " + name);
    return it->second;
}

const std::vector<std::string>& settingNames() {
    // Kept apart from the map, which would give the names in alphabetical order. A name added here
    // needs an entry in the table, or setting() throws for it.
    static const std::vector<std::string> names = {"mode", "pace", "time", "switches", "sound"};
    return names;
}

int stored(eng::Engine& engine, const std::string& name) {
    const Setting& s = setting(name);
    // Going through index and back turns an out-of-date or damaged preference into the fallback,
    // without rewriting the preference.
    return s.values[size_t(s.index(engine.prefs().getInt(s.key, s.fallback)))];
}

void applyFocusSettings(eng::Engine& engine) {
    const bool swapped = stored(engine, "switches") == 1;
    // The stored mode number is cast straight to ScanMode, so the table's 0 to 3 must match that
    // enum. Pace is in tenths, so 15 becomes 1.5 seconds; time is in per cent, so 75 becomes 0.75.
    eng::FocusSettings f{
        .mode = eng::ScanMode(stored(engine, "mode")),
        .scanSeconds = stored(engine, "pace") / 10.0,
        .timeFactor = float(stored(engine, "time")) / 100.f,
        .moveSwitch = swapped ? eng::Key::Enter : eng::Key::Space,
        .chooseSwitch = swapped ? eng::Key::Space : eng::Key::Enter,
    };
    eng::FocusSystem& focus = eng::focus(engine);
    focus.setSettings(f);
    focus.setRingColours({.ink = eng::kit::kNavy, .bright = eng::kit::kSun, .held = eng::kit::kTeal});
}

void applySound(eng::Engine& engine) {
    // Sound off is a master volume of 0, so this call also replaces any master volume set earlier.
    engine.system<eng::Audio>().setMasterVolume(stored(engine, "sound") == 1 ? 1.f : 0.f);
}

}  // namespace hub
