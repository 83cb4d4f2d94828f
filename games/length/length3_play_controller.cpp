/*
 * Keeps time with a count that rises once a second; the count first sets off a per-frame slide to
 * a fixed point, then loads the play scene.
 */
#include "games/length/length3_play_controller.h"

#include "platform/core/engine.h"

namespace length {

namespace {
const eng::Vec3 kTarget{-6.81f, -3.4f, 0};
constexpr float kSpeed = 8;  // world units per second
}  // namespace

void Length3_PlayController::start() {
    time().setScale(1);
    Instruction();
    scheduleRepeating("Instruction", 1, 1);
}

void Length3_PlayController::Instruction() {
    // before holds the whole seconds since start: 0 in the direct call from start, 1 at the first
    // repeat, so 6 and 9 mean six and nine seconds.
    const int before = count;
    count += 1;
    if (before == 6) objMove = true;
    if (before == 9) scenes().load("Length3_Game");
}

void Length3_PlayController::update(float dt) {
    if (!objMove || !obj) return;
    eng::Vec3 at = obj->position();
    eng::Vec3 way = kTarget - at;
    float distance = way.length();
    float step = kSpeed * dt;
    // A step that would reach or pass the target falls through to the exact placing below, so the
    // slide cannot overshoot and a distance of 0 is never divided by.
    if (distance > step) {
        obj->setPosition(at + way * (step / distance));
        return;
    }
    obj->setPosition(kTarget);
    if (hand) hand->setActive(false);
    if (reading) reading->setActive(true);
}

void Length3_PlayController::SkipButton() { scenes().load("Length3_Game"); }

}  // namespace length
