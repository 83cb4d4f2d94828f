/*
 * Ends the game when something enters the eagle's trigger: the dead bird replaces the live one,
 * the scrolling stops, the controller's schedules are cancelled, the walls go, and the completion
 * panel opens last.
 */
#include "games/fractions/on_collision_script.h"

#include "games/fractions/bg_movement_script.h"
#include "games/fractions/controller_script.h"
#include "platform/core/engine.h"

namespace fractions {

void OnCollisionScript::onTriggerEnter(const eng::Contact& contact) {
    if (eng::Node* other = contact.other.get()) log(other->name());
    if (deadbird) deadbird->setActive(true);
    node().setActive(false);
    node().setLocalScale({0, 0, 0});
    // Background and controller may each be unset; the walls are cleared either way.
    if (background)
        if (auto* scroll = background->get<BgMovementScript>()) scroll->setEnabled(false);
    auto& cs = ControllerScript::cs;
    if (cs) cs->cancelSchedules();
    // Every wall goes at once, blast routines and all.
    for (eng::Node* wall : engine().findAllWithTag("walls")) destroy(wall);
    if (cs) cs->EnableCompletionPanel();
}

}  // namespace fractions
