#pragma once
// Hides its node for good once the game is over: the pause button, so that only the game-over panel's
// buttons act then (a pause while the panel grows would freeze it half grown over the pause panel).

#include "platform/core/behaviour.h"

namespace skipcounting {

class GoneAtGameOver : public eng::Script<GoneAtGameOver> {
public:
    void update(float dt) override;

    static void describe(eng::Describe<GoneAtGameOver>& d) { d.name("GoneAtGameOver"); }
};

}  // namespace skipcounting
