// The skip-counting game as the app sees it: its menu, the frog play scene and its topics card.
// The app reaches it through its line in app/catalogue.cpp, which declares it.

#include "games/skipcounting/scenes/scenes.h"
#include "platform/kit/game.h"

namespace skipcounting {

eng::kit::Game registration() {
    return {
        .name = "skipcounting",
        .card = {.title = "Skip counting", .picture = "app/art/topic_skipcounting.svg"},
        .scenes = {{"SCMainMenuScene", buildMainMenuScene}, {"SCLevel2", buildLevelScene}},
    };
}

}  // namespace skipcounting
