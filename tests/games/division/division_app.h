#pragma once
// The division game on the headless app, with short ways to ask a chosen division, pen sheep in farms and
// read the manager.

#include <string>

#include "games/division/drag_sheep.h"
#include "games/division/fence_positions.h"
#include "games/division/level_manger.h"
#include "games/division/sheep_back.h"
#include "tests/harness/harness.h"

namespace division::test {

class DivisionApp : public eng::test::TestApp {
public:
    DivisionApp();

    LevelManger* lm() { return LevelManger::cs; }

    // The menu, then its play button, with m farms and n sheep drawn.
    bool play(int m, int n);
    // The play scene again (Next), with m farms and n sheep drawn.
    bool next(int m, int n);
    // Drags the first sheep standing outside the farms into farm k, as a child would.
    bool pen(int k);
    // Pens sheep until farm 1 to m each hold `each`.
    bool penEach(int each);
    bool submit() { return tap("button:LevelManger.Submit"); }
    int tagged(const std::string& tag) { return int(engine().findAllWithTag(tag).size()); }
    // Runs the 30-second timer out once.
    void runOut();

    // Where a world point is on screen.
    eng::Vec2 screenOf(eng::Vec3 world);
};

}  // namespace division::test
