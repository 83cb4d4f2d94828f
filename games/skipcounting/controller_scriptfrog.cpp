/*
 * Drives the rounds through flags that the other scripts also read through `cs`. The play button
 * picks a question and then spawns a frog, which opens the leaves and starts the timer; from then
 * on update() counts down, sets what a step pays and takes a life when time runs out.
 * changetimerflag halts the timer and the snake together, while isAnsweredWrongly halts just the
 * snake. targetReached_, isGameOver and the attack flags decide whether a finished leaf animation
 * may open the leaves again.
 */
#include "games/skipcounting/controller_scriptfrog.h"

#include <cmath>
#include <string>

#include "games/skipcounting/score_managerfrog_game.h"
#include "games/skipcounting/sound_managerfrog.h"
#include "games/skipcounting/touch_script.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/tweens.h"

namespace skipcounting {

eng::Ref<ControllerScriptfrog> ControllerScriptfrog::cs;

namespace {

void show(eng::Node* n, bool on) {
    if (n) n->setActive(on);
}

}  // namespace

eng::Vec3 pointUpAlong(eng::Node& node, eng::Vec3 d) {
    d.z = 0;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Written as a negated test so that a NaN length is also turned away before the division.
    if (!(length > 1e-6f)) return {};
    // For example (3, 4) has length 5 and becomes (0.6, 0.8).
    d = d * (1 / length);
    node.setRotation(eng::Quat::fromTo({0, 1, 0}, d));
    return d;
}

std::string ControllerScriptfrog::QuestionText(int start, int target, int jump) {
    return "Start from: " + std::to_string(start) + " Reach " + std::to_string(target) + " in jumps of " +
           std::to_string(jump);
}

// Each lower bound is five jumps, so the value RandomTargetPosition() derives by taking five jumps
// off the target can't fall below 0: for jumps of 7, a target of 35 gives 0.
std::pair<int, int> ControllerScriptfrog::TargetRange(int jump) {
    switch (jump) {
        case 2:
            return {10, 99};
        case 3:
            return {15, 98};
        case 4:
            return {20, 99};
        case 5:
            return {25, 99};
        case 6:
            return {30, 95};
        case 7:
            return {35, 97};
        case 8:
            return {40, 95};
        case 9:
            return {45, 98};
        default:
            return {0, 0};
    }
}

void ControllerScriptfrog::start() {
    cs = this;
    // One below the first jump size, so the first question uses jumps of 2.
    jumpvalue = 1;
    randomstartflag = 0;
    // Nothing to tap until the play button brings a frog.
    EnableDisableClick(false);
    if (fillImage) show(&fillImage->node(), false);
}

void ControllerScriptfrog::OnClickplay() {
    if (played_) return;
    played_ = true;
    RandomTargetPosition();
    SpawnFrog();
    if (snake) {
        // Taken at the press, as update() may already have carried the snake round. The position
        // is a world point, the rotation local angles.
        initPosition = snake->position();
        initRotation = snake->localEulerAngles();
    }
}

// Jump sizes go up one by one from 2 to 9 and are random from 2 to 9 after that. Each new question
// also restarts the snake's talk and the timer.
void ControllerScriptfrog::RandomTargetPosition() {
    if (isGameOver) return;
    int jump;
    if (jumpvalue >= 9) {
        // The flag keeps the choice random for good. Without it, a random 4 would send the next
        // question back to the rising row at 5.
        randomstartflag = 1;
        jump = random().range(2, 10);
    } else if (randomstartflag == 1) {
        jump = random().range(2, 10);
    } else {
        jump = jumpvalue + 1;
    }
    jumpvalue = jump;
    const auto [from, to] = TargetRange(jump);
    // range() leaves out its upper end, hence the + 1.
    currTargetPos = random().range(from, to + 1);
    // With jumps of 3 and a target of 20, value becomes 5 and the label shows 8 as the start, one
    // jump further on. From there 11, 14, 17, 20 is four jumps.
    TouchScript::value = currTargetPos - 5 * jump;
    if (snakeText) snakeText->text = QuestionText(jump + TouchScript::value, currTargetPos, jump);
    startRoutine(PlaySnakeanim());
    ResetTimer();
}

// The method is scheduled by name, so the string must match its op in describe(). If the game ends
// within the 2 seconds, RandomTargetPosition() returns without asking anything.
void ControllerScriptfrog::InvokePosition() { schedule("RandomTargetPosition", 2); }

// Replaces the old frog, brings the leaf it used back to full size and reopens play. Without a
// prefab there is no frog, and the methods that use it check for that.
void ControllerScriptfrog::SpawnFrog() {
    if (isGameOver) return;
    if (frog) destroy(frog);
    frog = frogPrefab ? instantiate(*frogPrefab, parentCanvas.get()) : nullptr;
    if (currentLeaf) tweens().scale(*currentLeaf, 1, 0.2);
    targetReached_ = false;
    EnableDisableClick(true);
    ResetTimer();
}

void ControllerScriptfrog::ResetTimer() {
    istimerenabled = true;
    if (fillImage) show(&fillImage->node(), true);
    TimeLeft = 10;
}

void ControllerScriptfrog::update(float dt) {
    if (isGameOver || !changetimerflag) return;
    ChangeTextAccordingtotime();
    // Comes after the countdown, so an expired step has taken its life before the timer refills.
    // It needs the bar to read exactly 0 once time is up; without a bar the timer doesn't restart
    // here.
    if (fillImage && fillImage->fillAmount == 0 && istimerenabled) ResetTimer();
    if (!isAnsweredWrongly && snake && centerObj)
        snake->rotateAround(centerObj->position(), node().forward(), 20 * dt);
}

void ControllerScriptfrog::ChangeTextAccordingtotime() {
    if (!istimerenabled) return;
    if (fillImage) show(&fillImage->node(), true);
    TimeLeft -= time().deltaTime();
    if (fillImage) fillImage->setFillAmount(TimeLeft / 10);
    // Without a score manager the bar still runs down, but nothing is paid or lost.
    ScoreManagerfrogGame* score = ScoreManagerfrogGame::sm;
    if (!score) return;
    // With 9.98 left a step pays 5, with 6.4 it pays 4, with 1.7 it pays 1. At exactly 10 the last
    // pay stands.
    switch (int(TimeLeft)) {  // cut toward zero: the last second reads 0
        case 9:
        case 8:
            score->addScore = 5;
            break;
        case 7:
        case 6:
            score->addScore = 4;
            break;
        case 5:
        case 4:
            score->addScore = 3;
            break;
        case 3:
        case 2:
            score->addScore = 2;
            break;
        case 1:
            score->addScore = 1;
            // Arms the loss of a life during the second before the last. The first frame below 1
            // spends it, so the frames that follow don't take more lives.
            invokeOnce = true;
            break;
        case 0:
            if (invokeOnce) {
                score->addScore = 0;
                score->ReduceLife();
                invokeOnce = false;
            }
            break;
        default:
            break;
    }
}

// Opens or closes the leaves to taps without changing their looks; empty entries and leaves
// without an image are passed over.
void ControllerScriptfrog::EnableDisableClick(bool value) {
    for (auto& leaf : pathArr)
        if (leaf)
            if (auto* image = leaf->get<eng::ui::Image>()) image->raycastTarget = value;
}

eng::Routine ControllerScriptfrog::LeafAnimation(eng::Node* obj, eng::Node* obj2) {
    // Held as Refs because either node may be destroyed during the waits, as SpawnFrog() does with
    // the frog.
    eng::Ref<eng::Node> leaf = obj, hopper = obj2;
    // As long as the hop in JumpFrogTo(), so the leaf dips when the frog lands.
    co_await eng::wait(1);
    if (leaf) tweens().scale(*leaf, 0.8f, 0.5);
    if (hopper) tweens().scale(*hopper, 0.8f, 0.5);
    co_await eng::wait(0.5);
    if (leaf) tweens().scale(*leaf, 1, 0.5);
    if (hopper) tweens().scale(*hopper, 1, 0.5);
    // After the target the leaves wait for the fresh frog; after game over or in an attack they stay shut.
    if (!targetReached_ && !isGameOver && !attackUnderWay()) EnableDisableClick(true);
    if (SoundManagerfrog* sound = SoundManagerfrog::sm) sound->PlayWellDoneVoice();
}

eng::Routine ControllerScriptfrog::PlaySnakeanim() {
    if (snakedialogues) snakedialogues->play();
    co_await eng::wait(3);
    if (snakedialogues) snakedialogues->stop();
}

// The frog is only hidden; SpawnFrog() destroys it later. The snake grows from its present scale,
// so meals add up: 1, 1.3, 1.6.
void ControllerScriptfrog::EatFrog(eng::Node* /*leaf*/) {
    show(frog, false);
    if (snake) tweens().scale(*snake, snake->localScale() + eng::Vec3{0.3f, 0.3f, 0.3f}, 0.6);
}

void ControllerScriptfrog::ChangeTimeScale(float timeValue) { time().setScale(timeValue); }

void ControllerScriptfrog::GameOver() {
    EnableDisableClick(false);
    // From here on update(), RandomTargetPosition() and SpawnFrog() return at once, so a question
    // already scheduled can't restart play.
    isGameOver = true;
    if (fillImage) show(&fillImage->node(), false);
    if (GameOverPanel) {
        show(GameOverPanel, true);
        tweens().scale(*GameOverPanel, 1, 0.5);
    }
    if (snakeText) snakeText->setEnabled(false);
}

void ControllerScriptfrog::JumpFrogTo(eng::Vec3 to) {
    if (!frog) return;
    // Ends the earlier hop first, or two tweens would move the frog at once.
    frogJump_.kill();
    frogJump_ = tweens().jump(*frog, to, 2, 1, 1.0);
    if (auto* jump = frog->get<eng::AnimationPlayer>()) jump->play();
}

void ControllerScriptfrog::describe(eng::Describe<ControllerScriptfrog>& d) {
    using C = ControllerScriptfrog;
    d.name("ControllerScriptfrog")
        .field("cs", &C::cs)
        .field("frog", &C::frog)
        .field("centerObj", &C::centerObj)
        .field("frogPrefab", &C::frogPrefab)
        .field("vortexParticle", &C::vortexParticle)
        .field("prevLeaf", &C::prevLeaf)
        .field("currentLeaf", &C::currentLeaf)
        .field("splashParticle", &C::splashParticle)
        .field("parentCanvas", &C::parentCanvas)
        .field("GameOverPanel", &C::GameOverPanel)
        .field("pathArr", &C::pathArr)
        .field("snake", &C::snake)
        .field("randomstartflag", &C::randomstartflag)
        .field("changetimerflag", &C::changetimerflag)
        .field("snakeText", &C::snakeText)
        .field("fillImage", &C::fillImage)
        .field("currTargetPos", &C::currTargetPos)
        .field("jumpvalue", &C::jumpvalue)
        .field("TimeLeft", &C::TimeLeft)
        .field("snakedialogues", &C::snakedialogues)
        .field("istimerenabled", &C::istimerenabled)
        .field("isAnsweredWrongly", &C::isAnsweredWrongly)
        .field("invokeOnce", &C::invokeOnce)
        .field("isGameOver", &C::isGameOver)
        .field("initPosition", &C::initPosition)
        .field("initRotation", &C::initRotation)
        .op("OnClickplay", &C::OnClickplay)
        .op("RandomTargetPosition", &C::RandomTargetPosition)
        .op("InvokePosition", &C::InvokePosition)
        .op("SpawnFrog", &C::SpawnFrog)
        .op("ResetTimer", &C::ResetTimer)
        .op("ChangeTextAccordingtotime", &C::ChangeTextAccordingtotime)
        .op("EnableDisableClick", &C::EnableDisableClick)
        .op("PlaySnakeanim", &C::PlaySnakeanim)
        .op("ChangeTimeScale", &C::ChangeTimeScale)
        .op("GameOver", &C::GameOver);
}

}  // namespace skipcounting
