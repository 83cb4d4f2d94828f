/*
 * Plays out a tap on a leaf of the number line. Tap sends the frog there and compares the leaf's
 * number with the sum due, which leads to a step, a reached target with backtostart two seconds
 * later, or a lost life and the snake's attack. The leaves share i and value; frog, snake, target
 * and timer flag sit in the controller, which is looked up at each use and may be absent.
 */
#include "games/skipcounting/touch_script.h"

#include <string>

#include "games/skipcounting/controller_scriptfrog.h"
#include "games/skipcounting/score_managerfrog_game.h"
#include "games/skipcounting/sound_managerfrog.h"
#include "platform/core/tweens.h"
#include "platform/kit/record.h"

namespace skipcounting {

// Accepted taps since the start or the last reached target, counted over all leaves.
int TouchScript::i = 0;
// The number the next jump is added to; a wrong tap leaves it alone, so the same sum stays due.
int TouchScript::value = 0;

namespace {

void play(eng::Clip SoundManagerfrog::*clip) {
    if (SoundManagerfrog* sound = SoundManagerfrog::sm) sound->PlayClip(sound->*clip);
}

eng::Vec3 flat(eng::Vec3 v) { return {v.x, v.y, 0}; }

}  // namespace

// The limit of three characters keeps n far from overflow: "120" goes 1, 12, 120, and "007" gives
// 7.
std::optional<int> TouchScript::LeafNumber(std::string_view name) {
    if (name.empty() || name.size() > 3) return std::nullopt;
    int n = 0;
    for (char ch : name) {
        if (ch < '0' || ch > '9') return std::nullopt;
        n = n * 10 + (ch - '0');
    }
    return n;
}

void TouchScript::start() { i = 0; }

void TouchScript::onPointerDown(const eng::PointerEvent&) { Tap(); }

void TouchScript::Tap() {
    ControllerScriptfrog* c = ControllerScriptfrog::cs;
    // A leaf acts only while a frog waits for its next step: not before play, not after game over, not in
    // an attack, not while the target's fresh frog is on its way.
    if (!c || !c->frog || c->isGameOver || c->attackUnderWay() || c->waitingForFreshFrog()) return;
    eng::Node* frog = c->frog;

    i += 1;
    if (i == 1) {
        log(std::to_string(value));
        c->prevLeaf = c->pathArr.empty() ? nullptr : c->pathArr.front().get();
    }

    const eng::Vec3 here = node().position();
    // A zero direction is not stored, so dir keeps its last real one.
    if (eng::Vec3 d = pointUpAlong(*frog, flat(here - frog->position())); !(d == eng::Vec3{})) dir = d;
    c->JumpFrogTo(here);
    c->currentLeaf = &node();
    c->EnableDisableClick(false);
    play(&SoundManagerfrog::frogCroakSound);
    schedule("Splash", 1);

    const std::optional<int> n = LeafNumber(node().name());
    // Taken before the branches change value: from 10 with a jumpvalue of 5 the record asks "10 +
    // 5", and a leaf numbered 15 is right.
    const int expected = c->jumpvalue + value;
    ScoreManagerfrogGame* score = ScoreManagerfrogGame::sm;
    eng::kit::recordAnswer(
        engine(), {.game = "skipcounting",
                   .question = std::to_string(value) + " + " + std::to_string(c->jumpvalue),
                   .answer = node().name(),
                   .right = n && *n == expected,
                   .score = score ? std::optional<int>(score->score + (n && *n == expected)) : std::nullopt});
    if (n && *n == expected && *n < c->currTargetPos) {
        c->startRoutine(c->LeafAnimation(&node(), frog));
        if (score) score->UpdateScore();
        c->ResetTimer();
        value = *n;
        c->prevLeaf = c->currentLeaf;
    } else if (n && *n == expected) {
        // The sum is right and at or past currTargetPos: with a target of 25, leaf 20 was still a
        // step and 25 comes here.
        c->TargetReached();
        c->RandomTargetPosition();
        c->startRoutine(c->LeafAnimation(&node(), frog));
        if (score) score->UpdateScore();
        value = *n;
        c->prevLeaf = c->currentLeaf;
        schedule("backtostart", 2);
        // The next tap counts as a first one again and takes prevLeaf from the front of pathArr.
        i = 0;
    } else {
        c->changetimerflag = false;
        startRoutine(MoveSnaketoPosition());
        if (score) score->ReduceLife();
        log(std::to_string(value));
    }
}

void TouchScript::backtostart() {
    ControllerScriptfrog* c = ControllerScriptfrog::cs;
    if (!c) return;
    c->SpawnFrog();
    // Five right jumps before the target: for a target of 40 and a jumpvalue of 5 value becomes
    // 15, and the next right leaf is 20.
    value = c->currTargetPos - 5 * c->jumpvalue;
    if (c->snakeText)
        c->snakeText->text =
            ControllerScriptfrog::QuestionText(c->jumpvalue + value, c->currTargetPos, c->jumpvalue);
}

void TouchScript::Splash() {
    ControllerScriptfrog* c = ControllerScriptfrog::cs;
    if (c && c->splashParticle) {
        eng::Node* splash =
            instantiate(*c->splashParticle, node().position(), eng::Quat{}, c->parentCanvas.get());
        destroy(splash, 2);
    }
    play(&SoundManagerfrog::splashSound);
}

void TouchScript::SpawnParticle() {
    ControllerScriptfrog* c = ControllerScriptfrog::cs;
    if (!c || !c->vortexParticle) return;
    eng::Node* vortex =
        instantiate(*c->vortexParticle, node().position(), eng::Quat{}, c->parentCanvas.get());
    // Under the frog, so that the frog is seen sinking into it.
    if (c->frog && c->frog->parent() == vortex->parent()) vortex->setSiblingIndex(c->frog->siblingIndex());
    destroy(vortex, 3);
}

// Counted from the routine's start, the snake sets out at 1.5 seconds, eats at 3.5, turns back at
// 4.5, and the fresh frog comes at 5.5. The snake's way out takes 2.3 seconds but the wait is 2,
// so EatFrog runs shortly before that move ends.
eng::Routine TouchScript::MoveSnaketoPosition() {
    co_await eng::wait(1.5);
    ControllerScriptfrog* c = ControllerScriptfrog::cs;
    if (!c) co_return;
    eng::Node& leaf = node();
    tweens().scale(leaf, 0, 0.3);
    SpawnParticle();
    if (c->frog) tweens().scale(*c->frog, 0.4f, 5);
    // While this is set, SnakeLayer keeps the snake above the leaves; it is cleared once the way
    // back has had its time.
    c->isAnsweredWrongly = true;
    if (eng::Node* snake = c->snake) {
        if (eng::Vec3 d = pointUpAlong(*snake, flat(leaf.position() - snake->position()));
            !(d == eng::Vec3{}))
            dir = d;
        tweens().move(*snake, leaf.position(), 2.3);
    }
    co_await eng::wait(2);

    // The controller may have gone during a wait, so it is fetched again after each one.
    if (!(c = ControllerScriptfrog::cs)) co_return;
    c->EatFrog(&leaf);
    play(&SoundManagerfrog::snakeHiss);
    co_await eng::wait(1);

    if (!(c = ControllerScriptfrog::cs)) co_return;
    if (eng::Node* snake = c->snake) {
        if (eng::Vec3 d = pointUpAlong(*snake, flat(c->initPosition - snake->position()));
            !(d == eng::Vec3{}))
            dir = d;
        tweens().move(*snake, c->initPosition, 1);
    }
    co_await eng::wait(1);

    if (!(c = ControllerScriptfrog::cs)) co_return;
    if (c->snake) tweens().rotate(*c->snake, c->initRotation, 0.5);
    c->isAnsweredWrongly = false;
    c->SpawnFrog();
    // A wrong first tap has no earlier step to return to, so only the timer resumes; later ones go
    // on to resetpos.
    if (i == 1) {
        c->changetimerflag = true;
        co_return;
    }
    // The fresh frog waits for its jump back: no leaf takes a tap until then.
    c->EnableDisableClick(false);
    co_await eng::wait(1);

    if (!(c = ControllerScriptfrog::cs)) co_return;
    if (!c->isGameOver) resetpos();
}

void TouchScript::resetpos() {
    ControllerScriptfrog* c = ControllerScriptfrog::cs;
    if (!c) return;
    // prevLeaf is the last right leaf, or the front of the path if there was none; currentLeaf is
    // still the wrong one.
    if (c->frog && c->prevLeaf) {
        const eng::Vec3 to = c->prevLeaf->position();
        if (eng::Vec3 d = pointUpAlong(*c->frog, flat(to - c->frog->position())); !(d == eng::Vec3{}))
            dir = d;
        c->JumpFrogTo(to);
    }
    play(&SoundManagerfrog::frogCroakSound);
    schedule("Splash", 1);
    c->ResetTimer();
    c->changetimerflag = true;
    c->EnableDisableClick(true);
}

void TouchScript::describe(eng::Describe<TouchScript>& d) {
    using T = TouchScript;
    d.name("TouchScript")
        .field("dir", &T::dir)
        .field("i", &T::i)
        .field("value", &T::value)
        .op("Tap", &T::Tap)
        .op("backtostart", &T::backtostart)
        .op("Splash", &T::Splash)
        .op("MoveSnaketoPosition", &T::MoveSnaketoPosition)
        .op("resetpos", &T::resetpos)
        .op("SpawnParticle", &T::SpawnParticle);
}

}  // namespace skipcounting
