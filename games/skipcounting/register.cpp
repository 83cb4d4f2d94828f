/*
 * Gives the app one record: the topics card and a table that ties each scene name to its builder
 * function.
 */
#include "games/skipcounting/register.h"

#include "games/skipcounting/scenes/scenes.h"

namespace skipcounting {

eng::kit::Game registration() {
    return {
        .name = "skipcounting",
        .card = {.title = "Skip counting", .picture = "app/art/topic_skipcounting.svg"},
        .scenes = {{"SCMainMenuScene", buildMainMenuScene}, {"SCLevel2", buildLevelScene}},
    };
}

}  // namespace skipcounting
