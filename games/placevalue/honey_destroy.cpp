/*
 * Starts a routine that waits one second, then destroys its own node.
 */
#include "games/placevalue/honey_destroy.h"

namespace placevalue {

void HoneyDestroy::start() { startRoutine(RemoveAfterASecond()); }

eng::Routine HoneyDestroy::RemoveAfterASecond() {
    co_await eng::wait(1.0);
    destroy(&node());
}

}  // namespace placevalue
