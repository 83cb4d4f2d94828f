#pragma once
// The settings screen's buttons: each row steps its setting to the next or the previous choice, stores it
// at once and puts it into effect; the back button goes back to the grown-ups' corner, the one way in
// (SettingsLink, on the corner's Settings button).

#include <string>

#include "platform/core/behaviour.h"

namespace hub {

class SettingsMenu : public eng::Script<SettingsMenu> {
public:
    void Next(std::string setting) { step(setting, 1); }
    void Previous(std::string setting) { step(setting, -1); }
    void Back();

    void start() override;
    // The Back key (Escape) goes back as the back button does; input runs a frame of its own.
    void update(float dt) override;
    bool needsFrames() const override { return false; }

    static void describe(eng::Describe<SettingsMenu>& d) {
        d.name("SettingsMenu")
            .op("Next", &SettingsMenu::Next)
            .op("Previous", &SettingsMenu::Previous)
            .op("Back", &SettingsMenu::Back);
    }

private:
    void step(const std::string& setting, int by);
    void show(const std::string& setting);
};

class SettingsLink : public eng::Script<SettingsLink> {
public:
    void Open();
    static void describe(eng::Describe<SettingsLink>& d) {
        d.name("SettingsLink").op("Open", &SettingsLink::Open);
    }
};

}  // namespace hub
