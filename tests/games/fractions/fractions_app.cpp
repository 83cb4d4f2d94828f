/*
 * Drives the fraction-wall level as a player would, by running frames and tapping screen
 * positions. Every wait goes through waitFor, which advances the app one frame at a time until a
 * condition holds. answerRight builds on the rest: it picks a wall, finds its bomb, taps it once
 * in view and watches the score. play has to come first, since it loads the scene.
 */
#include "tests/games/fractions/fractions_app.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/catalogue.h"
#include "games/fractions/score_manager.h"
#include "platform/ui/rect.h"

namespace fractions::test {

eng::SceneCatalogue catalogue() {
    eng::SceneCatalogue c;
    buildCatalogue(c);
    return c;
}

WallLevel::WallLevel() : app(catalogue()) {}

void WallLevel::play(const std::vector<double>& templates) {
    ASSERT_TRUE(app.load("EQFr1"));
    // Rigged after the load and before the press, so only draws made from here on can use the
    // list.
    if (!templates.empty()) engine().random().rig(templates);
    ASSERT_TRUE(app.tap("button:ControllerScript.OnClickPlayButton"));
}

std::vector<eng::Node*> WallLevel::walls() { return engine().findAllWithTag("walls"); }

eng::Node* WallLevel::waitForWall(size_t n) {
    if (!waitFor([&] { return walls().size() >= n; }, 60)) return nullptr;
    return walls().back();
}

eng::Node* WallLevel::bomb(eng::Node* wall, std::string_view tag) {
    eng::Node* group = wall ? wall->findChild("Bombs") : nullptr;
    for (size_t i = 0; group && i < group->childCount(); ++i)
        if (group->child(i)->hasTag(tag)) return group->child(i);
    return nullptr;
}

bool WallLevel::waitFor(const std::function<bool()>& done, double maxSeconds) {
    // Time is counted as 60 frames a second: 2 s allows at most 120 frames, with one last test
    // after them.
    for (long f = 0; f < long(maxSeconds * 60); ++f) {
        if (done()) return true;
        app.frames(1);
    }
    return done();
}

bool WallLevel::tapWhenOnScreen(eng::Node* node, double maxSeconds) {
    // The node may be destroyed while frames run, so it is held by a Ref that can be tested, not
    // by the bare pointer.
    eng::Ref<eng::Node> target(node);
    auto place = [&] { return target->get<eng::ui::Rect>()->screenRect().centre(); };
    bool inside = waitFor(
        [&] {
            // A lost node ends the wait at once; the check after the wait then reports it as a
            // failure.
            if (!target) return true;
            eng::Vec2 p = place();
            return p.x > 100 && p.x < 1820;
        },
        maxSeconds);
    if (!target || !inside) {
        ADD_FAILURE() << "the node never came into view";
        return false;
    }
    app.tapAt(place());
    return true;
}

bool WallLevel::answerRight() {
    eng::Node* wall = nullptr;
    waitFor(
        [&] {
            for (eng::Node* w : walls())
                if (std::none_of(answered_.begin(), answered_.end(), [w](auto& a) { return a.get() == w; })) {
                    wall = w;
                    return true;
                }
            return false;
        },
        60);
    if (!wall) return false;
    // Remembered before the tap, so a wall whose tap fails is not picked again by the next call.
    answered_.emplace_back(wall);
    int before = score();
    if (!tapWhenOnScreen(bomb(wall, "correct"))) return false;
    return waitFor([&] { return score() == before + 1; }, 2);
}

// -1 stands for no score manager, which keeps it apart from a real score of 0.
int WallLevel::score() { return ScoreManager::sm ? ScoreManager::sm->correctcounter : -1; }

}  // namespace fractions::test
