/*
 * Counts the nodes tagged "Music" on waking; two or more mean this one is surplus.
 */
#include "app/hub/do_not_destroy.h"

#include "platform/core/engine.h"

namespace hub {

void DoNotDestroy::awake() {
    if (engine().findAllWithTag("Music").size() >= 2) destroy(&node());
    engine().keepAlive(&node());
}

}  // namespace hub
