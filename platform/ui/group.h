#pragma once
// A group shades and gates everything below it: its alpha multiplies the opacity of the elements beneath,
// blocksRaycasts false lets pointer hits pass through them, interactable false turns their buttons off.
// Nested groups combine. A disabled group has no effect.

#include "platform/core/component.h"
#include "platform/ui/ui_changed.h"

namespace eng::ui {

class Group final : public ComponentOf<Group> {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;

    void onEnable() override { uiChanged(*this); }
    void onDisable() override { uiChanged(*this); }
    // The layout holds on to it from frame to frame, so its going must be told however it goes.
    void onDestroy() override { uiChanged(*this); }

    static void describe(Describe<Group>& d) {
        d.name("Group")
            .field("alpha", &Group::alpha)
            .field("blocksRaycasts", &Group::blocksRaycasts)
            .field("interactable", &Group::interactable);
    }
};

// False when an enabled group on the node or above it is not interactable.
bool groupsInteractable(const Node& node);

}  // namespace eng::ui
