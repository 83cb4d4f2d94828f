#include "games/fractions/on_click_option_script.h"

#include "games/fractions/bg_movement_script.h"
#include "games/fractions/build_bridge_script.h"
#include "games/fractions/score_manager_lvl2.h"
#include "games/fractions/sound_manager_lvl2.h"
#include "games/fractions/train_controller_script.h"
#include "platform/anim/animation_player.h"
#include "platform/core/engine.h"
#include "platform/kit/record.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/image.h"

namespace fractions {

namespace {

constexpr eng::Vec3 kJumpBy{7, 0, 0};  // world units ahead of the question's centre
constexpr float kJumpHeight = 10;
constexpr double kJumpSeconds = 1;
constexpr double kBeforeSpeedChange = 2;
constexpr double kBeforeShrink = 8;
constexpr double kShrinkSeconds = 2;
constexpr double kBeforeFall = 2;
constexpr float kFallGravity = 10;
constexpr float kDestroyAfter = 2;
constexpr float kFastSpeed = 15;
constexpr double kFastSeconds = 8.5;
constexpr float kSlowSpeed = 3;
constexpr int kBlasts = 4;
constexpr double kBlastGap = 0.2;
constexpr float kBlastLife = 1.2f;
// Where the four blasts go off around the falling question, in its canvas units (reference pixels).
constexpr eng::Vec2 kBlastAt[kBlasts] = {{-120, 60}, {130, -40}, {-40, -110}, {90, 120}};

void setSpeed(float speed) {
    auto& tc = TrainControllerScript::instance;
    if (!tc) return;
    for (auto& bg : tc->backgrounds)
        if (bg)
            if (auto* s = bg->get<BgMovementScript>()) s->speed = speed;
}

}  // namespace

void OnClickOptionScript::start() { parentObj = node().parent(); }

void OnClickOptionScript::onPointerDown(const eng::PointerEvent&) {
    log(node().name());
    eng::kit::recordAnswer(engine(), {.game = "fractions",
                                      .level = 2,
                                      .question = parentObj ? eng::kit::shownText(*parentObj) : "",
                                      .answer = eng::kit::shownText(node()),
                                      .right = node().hasTag("correct")});
    if (node().hasTag("correct"))
        startRoutine(RightAnswer());
    else
        startRoutine(WrongAnswer());
}

void OnClickOptionScript::stopAnimation() {
    if (auto* anim = node().get<eng::AnimationPlayer>()) anim->stop();
}

void OnClickOptionScript::jumpForward() {
    if (!parentObj) return;
    // The landscape moves while the option is in the air, so the jump is made in the question's own space:
    // it lands where the world point beside the question was at the press, as the question sees it.
    eng::Node* space = node().parent();
    if (!space) return;
    const eng::Vec3 to = space->inverseTransformPoint(parentObj->position() + kJumpBy);
    const float height = (space->inverseTransformPoint(parentObj->position() + eng::Vec3{0, kJumpHeight, 0}) -
                          space->inverseTransformPoint(parentObj->position()))
                             .length();
    tweens().jumpLocal(node(), to, height, 1, kJumpSeconds);
}

void OnClickOptionScript::closeQuestion() {
    // One answer to a question: all four options stop taking presses at once.
    for (size_t i = 0; parentObj && i < 4; ++i) {
        eng::Node* option = parentObj->child(i);
        if (!option) continue;
        if (auto* box = option->get<eng::BoxCollider2D>()) box->setEnabled(false);
        if (auto* image = option->get<eng::ui::Image>()) image->raycastTarget = false;
    }
}

eng::Routine OnClickOptionScript::RightAnswer() {
    if (auto& score = ScoreManagerLvl2::sm) score->DisplayScore();
    stopAnimation();
    if (parentObj && parentObj->parent())
        if (auto* bridge = parentObj->parent()->get<BuildBridgeScript>())
            bridge->startRoutine(bridge->EnableBridge());
    jumpForward();
    if (parentObj) log(parentObj->name());
    closeQuestion();
    co_await eng::wait(kBeforeSpeedChange);
    startRoutine(SpeedChange());
    co_await eng::wait(kBeforeShrink);
    if (parentObj) tweens().scale(*parentObj, 0.0f, kShrinkSeconds);
}

eng::Routine OnClickOptionScript::WrongAnswer() {
    stopAnimation();
    if (auto& tc = TrainControllerScript::instance) tc->isAnswered = true;
    jumpForward();
    closeQuestion();
    co_await eng::wait(kBeforeFall);
    if (parentObj) {
        if (auto* body = parentObj->get<eng::Body2D>()) {
            body->setType(eng::BodyType::Dynamic);
            body->setGravityScale(kFallGravity);
        }
    }
    startRoutine(Explosions());
    startRoutine(SpeedChange());
    // The routines above belong to this option and end with it: the landscape keeps the fast speed.
    if (parentObj) destroy(parentObj, kDestroyAfter);
}

eng::Routine OnClickOptionScript::SpeedChange() {
    // Two answers within 8.5 s: the later one's fast stretch runs its full time, and after a wrong one the
    // landscape stays fast until the train falls, so an earlier change that has been overtaken ends quietly.
    auto& tc = TrainControllerScript::instance;
    const int change = tc ? tc->beginSpeedChange() : 0;
    setSpeed(kFastSpeed);
    co_await eng::wait(kFastSeconds);
    if (tc && !tc->latestSpeedChange(change)) co_return;
    setSpeed(kSlowSpeed);
}

void OnClickOptionScript::blastAt(int k) {
    auto& tc = TrainControllerScript::instance;
    if (!tc || !tc->blastPrefab || !parentObj) return;
    // The blasts stay where the question was, on the landscape, while the question falls away.
    eng::Node* place = parentObj->parent();
    const eng::Vec2 at = kBlastAt[k];
    eng::Vec3 where = parentObj->transformPoint({at.x, at.y, 0});
    eng::Node* blast = instantiate(*tc->blastPrefab, where, eng::Quat{}, place);
    destroy(blast, kBlastLife);
}

eng::Routine OnClickOptionScript::Explosions() {
    for (int k = 0; k < kBlasts; ++k) {
        if (k > 0) co_await eng::wait(kBlastGap);
        if (auto& sound = SoundManagerLvl2::sm) sound->PlayBlastSound();
        blastAt(k);
    }
}

}  // namespace fractions
