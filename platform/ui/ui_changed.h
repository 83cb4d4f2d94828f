#pragma once
// UI components call this from onEnable and onDisable: an element appeared, vanished or changed its parts,
// so the layout that presses are tested against is stale.

namespace eng {
class Component;
}

namespace eng::ui {

void uiChanged(Component& c);

}  // namespace eng::ui
