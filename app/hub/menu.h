#pragma once
// The buttons of the home and topics screens.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"

namespace hub {

class Menu : public eng::Script<Menu> {
public:
    eng::Ref<eng::Node> closePanel;  // the quit confirmation, hidden whenever a hub screen starts

    void Play();
    void Close();
    void yes();
    void no();
    void dorlunSite();
    void LoadLvlMenu(std::string lvl);

    void start() override;

    static void describe(eng::Describe<Menu>& d) {
        d.name("Menu")
            .field("closePanel", &Menu::closePanel)
            .op("Play", &Menu::Play)
            .op("Close", &Menu::Close)
            .op("yes", &Menu::yes)
            .op("no", &Menu::no)
            .op("dorlunSite", &Menu::dorlunSite)
            .op("LoadLvlMenu", &Menu::LoadLvlMenu);
    }
};

}  // namespace hub
