/*
 * Runs nested coroutines from one table of entries. In an entry, top is the outermost routine,
 * whose frame the entry owns, and leaf is the innermost one waiting. resume() runs the leaf until
 * an awaiter records a wait through suspendCurrent() or passes control on through handOff().
 * setClock() has to come before step() in each frame, since waits are measured against it.
 */
#include "platform/core/routine.h"

#include <limits>

#include "platform/core/behaviour.h"

namespace eng {

RoutineRunner*& currentRoutineRunner() {
    static RoutineRunner* runner = nullptr;
    return runner;
}

void Routine::promise_type::Final::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    // A top routine has no continuation, so nothing is handed on and resume() finds it done.
    if (auto c = h.promise().continuation) currentRoutineRunner()->handOff(c);
}

void Routine::Awaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    child.promise().continuation = parent;
    currentRoutineRunner()->handOff(child);
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
    RoutineRunner* r = currentRoutineRunner();
    r->suspendCurrent(h, r->now() + seconds, false);
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    currentRoutineRunner()->suspendCurrent(h, 0, true);
}

void startRoutineOn(Component& owner, Routine&& routine) {
    if (owner.isBehaviour()) static_cast<Behaviour&>(owner).startRoutine(std::move(routine));
}

RoutineRunner::~RoutineRunner() { stopAll(); }

void RoutineRunner::start(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return;
    size_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = entries_.size();
        entries_.emplace_back();
    }
    Entry& e = entries_[index];
    e = Entry{};
    e.top = h;
    e.leaf = h;
    e.owner = &owner;
    e.ownerLife = owner.life();
    // Keeps the life record readable after the owner is gone, so step() can check it without
    // touching the owner.
    Object::retain(e.ownerLife);
    // Runs the routine up to its first wait before start() returns. It may start others and grow
    // entries_, so e must not be used afterwards.
    resume(index);
}

void RoutineRunner::resume(size_t index) {
    // Emptied so that a leaf found after the run means a new wait was recorded.
    std::coroutine_handle<> leaf = std::exchange(entries_[index].leaf, {});
    entries_[index].running = true;
    stack_.push_back(index);
    RoutineRunner*& current = currentRoutineRunner();
    // Saved and restored because a running routine can start another one, which nests this call.
    RoutineRunner* previous = std::exchange(current, this);
    leaf.resume();
    while (handOff_) std::exchange(handOff_, {}).resume();
    current = previous;
    stack_.pop_back();
    Entry& e = entries_[index];
    e.running = false;
    // Copied out first, as finish() destroys the promise that holds it. The slot is then free
    // before the exception leaves start() or step().
    std::exception_ptr error = e.top.promise().error;
    if (e.dead || e.top.done() || !e.leaf) finish(index);
    if (error) std::rethrow_exception(error);
}

void RoutineRunner::finish(size_t index) {
    Entry& e = entries_[index];
    // Free slots are visited by stopAll() too; without this check they would enter free_ twice.
    if (!e.top) return;
    e.top.destroy();
    Object::release(e.ownerLife);
    e = Entry{};
    free_.push_back(index);
}

void RoutineRunner::suspendCurrent(std::coroutine_handle<> leaf, double wakeAt, bool nextFrameOnly) {
    Entry& e = entries_[stack_.back()];
    e.leaf = leaf;
    // Minus infinity is always due, so only suspendedFrame holds the routine back: suspended in
    // frame 7, it resumes in frame 8.
    e.wakeAt = nextFrameOnly ? -std::numeric_limits<double>::infinity() : wakeAt;
    e.suspendedFrame = frame_;
}

void RoutineRunner::stopOwnedBy(const Behaviour& owner) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.top || e.owner != &owner) continue;
        // A coroutine cannot be destroyed while it runs, so resume() finishes it once it has
        // suspended.
        if (e.running)
            e.dead = true;
        else
            finish(i);
    }
}

void RoutineRunner::stopAll() {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].running)
            entries_[i].dead = true;
        else
            finish(i);
    }
}

void RoutineRunner::step() {
    // Deadlines are compared with a microsecond of slack: a sum of 1/60 s frames must reach a 1 s wait on the
    // 60th frame, not the 61st.
    constexpr double kSlack = 1e-6;
    // Entries added during the pass lie past n, and a reused slot is held back by its
    // suspendedFrame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (!e.top || e.running) continue;
        if (e.dead || !e.ownerLife->alive) {
            finish(i);
            continue;
        }
        if (e.suspendedFrame >= frame_ || e.wakeAt > now_ + kSlack) continue;
        resume(i);
    }
}

double RoutineRunner::nextWake() const {
    double wake = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (!e.top || e.dead || !e.ownerLife->alive) continue;
        wake = std::min(wake, e.wakeAt);
    }
    return wake;
}

size_t RoutineRunner::active() const {
    size_t n = 0;
    for (const Entry& e : entries_)
        if (e.top && !e.dead) ++n;
    return n;
}

}  // namespace eng
