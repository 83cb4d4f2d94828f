#include "games/fractions/bg_movement_script.h"

#include "games/fractions/train_controller_script.h"
#include "platform/core/engine.h"

namespace fractions {

namespace {

// A background takes its leapfrog step once a pass, when its local x comes down to the window
// (-1053, -1048]. A fast frame can carry it over the whole window; it then steps on the first frame past it,
// as long as it came through the window's top this pass. The guard routine keeps both backgrounds from
// stepping twice within 3 s.
constexpr float kWindowTop = -1048.0f;
constexpr float kWindowBottom = -1053.0f;

bool inWindow(float x) { return x <= kWindowTop && x > kWindowBottom; }

void placeAfter(eng::Node* moved, const eng::Node* leader, float gap) {
    eng::Vec3 p = moved->localPosition();
    p.x = leader->localPosition().x + gap;
    moved->setLocalPosition(p);
}

}  // namespace

void BgMovementScript::start() { initPos = node().localPosition(); }

bool BgMovementScript::leapfrogScene() const {
    // The train level is built as "EQFr2", the name the menu loads; "Stage2" is the name the level once had
    // and is still honoured so that a scene registered under it scrolls the same way.
    const std::string& name = scenes().currentName();
    return name == "Stage2" || name == "EQFr2";
}

void BgMovementScript::update(float dt) {
    if (leapfrogScene()) {
        leapfrog();
    } else if (node().localPosition().x < maxValue) {
        node().setLocalPosition(initPos);
    }
    node().translate(node().right() * (-speed * dt));
}

bool& BgMovementScript::armedFlag(eng::Node* bg) {
    // Both backgrounds' scripts test both backgrounds: a background's pass is kept by its own script, so
    // that the two agree.
    auto* own = bg->get<BgMovementScript>();
    return own ? own->passArmed_ : (bg == bg1.get() ? armed1_ : armed2_);
}

bool BgMovementScript::due(eng::Node* bg) {
    if (!bg) return false;
    bool& armed = armedFlag(bg);
    const float x = bg->localPosition().x;
    if (x > kWindowTop) {
        armed = true;
        return false;
    }
    auto& tc = TrainControllerScript::instance;
    return tc && !tc->isIncreased && (inWindow(x) || armed);
}

void BgMovementScript::leapfrog() {
    auto& tc = TrainControllerScript::instance;
    if (due(bg1) && bg2) {
        armedFlag(bg1) = false;
        placeAfter(bg2, bg1, 2940 + 102);
        tc->Spawnfractionwalls(3, 6);
        startRoutine(IncreaseCounter());
        DisableGaps(gapsBg2);
    }
    if (due(bg2) && bg1) {
        armedFlag(bg2) = false;
        // Each background goes one picture's width after the other: bg1 spans 3042 units, bg2 3040.
        placeAfter(bg1, bg2, 2940 + 100);
        tc->Spawnfractionwalls(0, 3);
        startRoutine(IncreaseCounter());
        DisableGaps(gapsBg1);
    }
}

eng::Routine BgMovementScript::IncreaseCounter() {
    log("counter increased");
    if (auto& tc = TrainControllerScript::instance) tc->isIncreased = true;
    co_await eng::wait(3);
    if (auto& tc = TrainControllerScript::instance) tc->isIncreased = false;
}

void BgMovementScript::DisableGaps(const std::vector<eng::Ref<eng::Node>>& bridges) {
    for (auto& b : bridges)
        if (b) b->setActive(false);
}

}  // namespace fractions
