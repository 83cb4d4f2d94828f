#include "games/fractions/bg_movement_script.h"

#include "games/fractions/train_controller_script.h"
#include "platform/core/engine.h"

namespace fractions {

namespace {

// A background takes its leapfrog step when its local x lies in (-1053, -1048]. Several frames of a pass lie
// in the window; the guard routine keeps all but the first from stepping.
bool inWindow(const eng::Node* bg) {
    if (!bg) return false;
    float x = bg->localPosition().x;
    return x <= -1048.0f && x > -1053.0f;
}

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

void BgMovementScript::leapfrog() {
    auto& tc = TrainControllerScript::instance;
    if (tc && !tc->isIncreased && inWindow(bg1) && bg2) {
        placeAfter(bg2, bg1, 2940 + 102);
        tc->Spawnfractionwalls(3, 6);
        startRoutine(IncreaseCounter());
        DisableGaps(gapsBg2);
    }
    if (tc && !tc->isIncreased && inWindow(bg2) && bg1) {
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
