/*
 * Steps a setting through its choices, stores the result, then refreshes its label and the system
 * it affects. The preferences hold the only copy of the value, so each step and each label starts
 * from what is stored there.
 */
#include "app/hub/settings_menu.h"

#include "app/hub/hub_settings.h"
#include "platform/core/engine.h"
#include "platform/input/input_router.h"
#include "platform/ui/label.h"

namespace hub {

void SettingsMenu::start() {
    for (const std::string& name : settingNames()) show(name);
}

void SettingsMenu::Back() { scenes().load("GrownUpsCorner"); }

void SettingsMenu::update(float) {
    if (eng::input(engine()).keyPressed(eng::Key::Back)) Back();
}

void SettingsMenu::step(const std::string& name, int by) {
    const Setting& s = setting(name);
    const int n = int(s.values.size());
    // Adding n keeps the index from going negative: with 3 choices, stepping back from 0 gives (0
    // - 1 + 3) % 3 = 2.
    const int at = (s.index(stored(engine(), name)) + by + n) % n;
    engine().prefs().setInt(s.key, s.values[size_t(at)]);
    // Must follow the store, since show reads the value back.
    show(name);
    if (name == "sound")
        applySound(engine());
    else
        applyFocusSettings(engine());
}

void SettingsMenu::show(const std::string& name) {
    const Setting& s = setting(name);
    if (eng::Node* value = find(name + "Value"))
        if (auto* label = value->get<eng::ui::Label>())
            label->text = s.shown[size_t(s.index(stored(engine(), name)))];
}

void SettingsLink::Open() { scenes().load("SettingsScreen"); }

}  // namespace hub
