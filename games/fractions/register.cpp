// The fractions game as the app sees it: its scenes and its topics card.
// The app reaches it through its line in app/catalogue.cpp, which declares it.

#include "games/fractions/scenes/level3_scene.h"
#include "games/fractions/scenes/scenes.h"
#include "platform/kit/game.h"

namespace fractions {

eng::kit::Game registration() {
    return {
        .name = "fractions",
        .card = {.title = "Fractions", .picture = "app/art/topic_fractions.svg"},
        .scenes = {{"EQFrMM", buildMenu},
                   {"EQFr1", buildLevel1},
                   {"EQFr2", buildLevel2},
                   {"EQFr3", buildLevel3}},
    };
}

}  // namespace fractions
