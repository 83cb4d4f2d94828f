#pragma once
// The builders of the place-value scenes.

#include "platform/core/engine.h"

namespace placevalue {

struct GameSettings {
    float maxTime = 35;  // seconds for one question; must be above 0
};

// "PV2Game". Throws std::invalid_argument for a maxTime of 0 or less, which would leave no time to answer
// and divide the timer bar by nothing.
void buildGameScene(eng::Engine& e, const GameSettings& settings = {});
// "PV2HowToPlay".
void buildHowToPlayScene(eng::Engine& e);
// "PV2Home".
void buildHomeScene(eng::Engine& e);

}  // namespace placevalue
