/*
 * Polls the controller each frame and switches its own node off when isGameOver is set.
 */
#include "games/skipcounting/gone_at_game_over.h"

#include "games/skipcounting/controller_scriptfrog.h"
#include "platform/core/node.h"

namespace skipcounting {

void GoneAtGameOver::update(float) {
    if (ControllerScriptfrog* c = ControllerScriptfrog::cs; c && c->isGameOver) node().setActive(false);
}

}  // namespace skipcounting
