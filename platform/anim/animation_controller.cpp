/*
 * Turns boolean parameters into clip changes on one playhead. setBool() stores a value, follow()
 * compares the clip chosen() gives with the one the playhead holds and acts only on a difference,
 * and update() repeats that check before it advances the clip.
 */
#include "platform/anim/animation_controller.h"

#include "platform/core/node.h"

namespace eng {

void AnimationController::describe(Describe<AnimationController>& d) { d.name("AnimationController"); }

AnimationController& AnimationController::addBool(std::string name, bool value) {
    // Overwriting a name already present keeps names unique, so param() can stop at its first
    // match.
    for (Param& p : params_)
        if (p.name == name) {
            p.value = value;
            return *this;
        }
    params_.push_back({std::move(name), value});
    return *this;
}

AnimationController& AnimationController::when(std::string param, AnimClipRef clip) {
    rules_.push_back({std::move(param), std::move(clip)});
    return *this;
}

AnimationController& AnimationController::otherwise(AnimClipRef clip) {
    defaultClip_ = std::move(clip);
    return *this;
}

const AnimationController::Param* AnimationController::param(std::string_view name) const {
    for (const Param& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

void AnimationController::setBool(std::string_view name, bool value) {
    auto* p = const_cast<Param*>(param(name));
    if (!p) {
        log("Animation parameter '" + std::string(name) + "' does not exist on '" + node().name() + "'");
        return;
    }
    p->value = value;
    // Switch at once, so that what a script set is what it reads back and what is drawn this frame.
    if (started() && isActiveAndEnabled()) follow();
}

bool AnimationController::getBool(std::string_view name) const {
    const Param* p = param(name);
    if (!p) {
        log("Animation parameter '" + std::string(name) + "' does not exist on '" + node().name() + "'");
        return false;
    }
    return p->value;
}

const AnimClipRef& AnimationController::chosen() const {
    // A rule whose parameter was not added is passed over without a log line.
    for (const Rule& r : rules_)
        if (const Param* p = param(r.param); p && p->value) return r.clip;
    return defaultClip_;
}

void AnimationController::follow() {
    const AnimClipRef& want = chosen();
    // Compared by pointer, so moving between two rules that share one clip does not restart it.
    if (want == head_.clip()) return;
    if (want)
        head_.play(node(), want);
    else
        head_ = Playhead();
}

void AnimationController::start() { follow(); }

void AnimationController::update(float dt) {
    // Catches what setBool() only stored, as when the controller was not started or was inactive.
    follow();
    head_.advance(node(), dt);
}

}  // namespace eng
