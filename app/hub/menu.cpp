#include "app/hub/menu.h"

#include "platform/core/engine.h"

namespace hub {

void Menu::start() {
    if (closePanel) closePanel->setActive(false);
}

void Menu::Play() { scenes().load("TopicsScreen"); }

void Menu::Close() {
    if (closePanel) closePanel->setActive(true);
}

void Menu::yes() { device().quit(); }

void Menu::no() {
    if (closePanel) closePanel->setActive(false);
}

void Menu::dorlunSite() { device().openUrl(engine().settings().website); }

void Menu::LoadLvlMenu(std::string lvl) {
    // The hub's music only stops when a game's menu is really on its way; a game that is not built yet
    // leaves the topics screen as it was, music and all.
    if (!scenes().load(lvl)) return;
    if (eng::Node* music = findWithTag("Music")) destroy(music);
}

}  // namespace hub
