#pragma once
// The fractions game played through the harness: the hub and the game's scenes under the app's build list,
// and the steps a child takes in the fraction-wall level.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "tests/harness/harness.h"

namespace fractions::test {

eng::SceneCatalogue catalogue();

class WallLevel {
public:
    WallLevel();

    eng::test::TestApp app;
    eng::Engine& engine() { return app.engine(); }

    // Loads the level, rigging the wall templates drawn (by index) first when asked, and presses play.
    void play(const std::vector<double>& templates = {});
    // Live walls, oldest first.
    std::vector<eng::Node*> walls();
    // Waits (game running) until there are `n` walls or more; the newest then.
    eng::Node* waitForWall(size_t n = 1);
    // The first bomb of the wall with this tag.
    static eng::Node* bomb(eng::Node* wall, std::string_view tag);
    // Waits until the node is well inside the view, then taps it there.
    bool tapWhenOnScreen(eng::Node* node, double maxSeconds = 30);
    // Runs frames until the condition holds or the real seconds run out.
    bool waitFor(const std::function<bool()>& done, double maxSeconds);
    // Answers the next unanswered wall right and waits until its bomb has counted.
    bool answerRight();
    int score();
    float timeScale() { return engine().time().scale(); }

private:
    std::vector<eng::Ref<eng::Node>> answered_;
};

}  // namespace fractions::test
