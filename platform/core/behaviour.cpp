/*
 * Forwards a script's requests to the engine that its node belongs to: routines, schedules, named
 * operations and services are all reached through the node, so these calls need a component
 * already attached to one. Routines and schedules are filed under the behaviour itself, which is
 * how it can later cancel its own and no others. Delays become absolute game times before they
 * reach the scheduler.
 */
#include "platform/core/behaviour.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/services/float_text.h"

namespace eng {

namespace {
// Scripts pass delays and periods as floats, and 0.1f is 0.100000001...: added up by a repeating schedule,
// that slips a run by a whole frame after a thousand periods. The float's shortest decimal form is what the
// author wrote, so schedule on that.
double authoredSeconds(float seconds) {
    double exact = seconds;
    // Infinity, NaN or text that will not parse falls back to the float simply widened. Otherwise
    // 0.1f becomes the text 0.1 and then the double nearest to 0.1.
    if (!std::isfinite(seconds) || !readDouble(shortestText(seconds), exact)) return seconds;
    return exact;
}
}  // namespace

Engine& Component::engine() const { return node_->engine(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already changed here, so the engine sees the new state. Without a node only the
    // flag is kept.
    if (node_) node_->engine().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && node_ && node_->activeInScene(); }

void Behaviour::startRoutine(Routine routine) {
    // Only the node's activity counts: a disabled behaviour on an active node may still start
    // routines. On an inactive node the routine is dropped, not kept for later.
    if (!node().activeInScene()) {
        log("Routine couldn't be started because the node '" + node().name() + "' is inactive");
        return;
    }
    engine().routines().start(*this, std::move(routine));
}

void Behaviour::stopRoutines() { engine().routines().stopOwnedBy(*this); }

void Behaviour::schedule(std::string_view operation, float delay) {
    // At time 12.5 a delay of 0.1f is due at 12.6. The last argument is the period, 0 for a single
    // run.
    engine().scheduler().add(*this, operation, engine().time().now() + authoredSeconds(delay), 0);
}

void Behaviour::scheduleRepeating(std::string_view operation, float delay, float period) {
    engine().scheduler().add(*this, operation, engine().time().now() + authoredSeconds(delay),
                             authoredSeconds(period));
}

void Behaviour::cancelSchedules() { engine().scheduler().cancelOwnedBy(*this); }

bool Behaviour::isScheduled(std::string_view operation) const {
    return engine().scheduler().has(*this, operation);
}

bool Behaviour::run(std::string_view operation, const Value& arg) {
    return engine().run(*this, operation, arg);
}

Time& Behaviour::time() const { return engine().time(); }
SceneManager& Behaviour::scenes() const { return engine().scenes(); }
Log& Behaviour::log() const { return engine().log(); }
void Behaviour::log(std::string_view line) const { engine().log().line(line); }
Preferences& Behaviour::prefs() const { return engine().prefs(); }
Random& Behaviour::random() const { return engine().random(); }
Device& Behaviour::device() const { return engine().device(); }
Tweens& Behaviour::tweens() const { return engine().tweens(); }
Node* Behaviour::findWithTag(std::string_view tag) const { return engine().findWithTag(tag); }
Node* Behaviour::find(std::string_view name) const { return engine().find(name); }
void Behaviour::destroy(Node* node, float delay) const { engine().destroy(node, delay); }
Node* Behaviour::instantiate(const Node& original, Node* parent) const {
    return engine().instantiate(original, parent);
}
Node* Behaviour::instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent) const {
    return engine().instantiate(original, position, rotation, parent);
}

}  // namespace eng
