/*
 * Runs named operations on their behaviours once game time reaches their due time. Each entry
 * retains its owner's Life, so a pass can ask whether the owner is alive before it touches the
 * owner itself. Cancelling only marks an entry; step drops marked entries after its loop, so
 * indices hold while operations run.
 */
#include "platform/core/scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"

namespace eng {

namespace {
constexpr double kSlack = 1e-6;
}

Scheduler::~Scheduler() { clear(); }

void Scheduler::add(Behaviour& owner, std::string_view operation, double due, double period) {
    Entry e;
    e.owner = &owner;
    e.ownerLife = owner.life();
    Object::retain(e.ownerLife);
    e.operation = operation;
    e.due = due;
    e.period = period > 0 ? period : 0;
    entries_.push_back(std::move(e));
}

void Scheduler::cancelOwnedBy(const Behaviour& owner) {
    for (Entry& e : entries_)
        if (e.owner == &owner) e.cancelled = true;
}

bool Scheduler::has(const Behaviour& owner, std::string_view operation) const {
    for (const Entry& e : entries_)
        if (!e.cancelled && e.owner == &owner && e.operation == operation) return true;
    return false;
}

void Scheduler::clear() {
    for (Entry& e : entries_) Object::release(e.ownerLife);
    entries_.clear();
}

double Scheduler::nextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_)
        if (!e.cancelled && e.ownerLife->alive) due = std::min(due, e.due);
    return due;
}

void Scheduler::step(double now) {
    // Index loop: an operation may add schedules while we run.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.cancelled || !e.ownerLife->alive || e.due > now + kSlack) continue;
        // The entry is settled before its operation runs: a single run is already marked
        // cancelled, so has no longer reports it from inside the operation.
        if (e.period > 0) {
            // Next point of the grid after now; a long frame skips missed runs rather than bunching them.
            double periods = std::floor((now + kSlack - e.due) / e.period) + 1;
            // Due 1.0 with period 0.5 at now 2.3 gives floor(1.3 / 0.5) + 1 = 3 periods: one run
            // now, the next at 2.5.
            e.due += periods * e.period;
        } else {
            e.cancelled = true;
        }
        // Owner and name are copied because run may add a schedule and reallocate entries_, which
        // would leave e dangling.
        Behaviour* owner = e.owner;
        std::string op = e.operation;
        if (!owner->node().destroyed()) owner->run(op);
    }
    auto dead = [](const Entry& e) { return e.cancelled || !e.ownerLife->alive; };
    for (Entry& e : entries_)
        if (dead(e)) Object::release(e.ownerLife);
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}

}  // namespace eng
