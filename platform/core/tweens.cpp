/*
 * Runs tweens out of a pool of reusable slots. A maker such as move() or shakePosition() reads the
 * node's present state, wraps it in an apply callback and passes that to add(), which fills a slot
 * and returns a handle of slot number and generation. step() then counts down delays, advances
 * elapsed time, feeds eased progress to the callback, and loops or completes. Handles go through
 * entry(), so one whose tween has ended finds nothing, because release() raised the generation.
 */
#include "platform/core/tweens.h"

#include <cmath>
#include <memory>

#include "platform/core/node.h"
#include "platform/core/random.h"

namespace eng {

// Maps progress 0..1 onto a curve that starts at 0 and ends at 1. Only OutBack leaves that range
// on the way, peaking at about 1.1 near t = 0.58, so apply callbacks must cope with values above
// 1.
float ease(Ease e, float t) {
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        // Four parabolas that meet at height 1, where the bounces touch the end value. At t = 1
        // the last one gives 7.5625 * (0.125 / 2.75)^2 + 0.984375 = 1.
        case Ease::OutBounce: {
            const float n = 7.5625f, d = 2.75f;
            if (t < 1 / d) return n * t * t;
            if (t < 2 / d) {
                t -= 1.5f / d;
                return n * t * t + 0.75f;
            }
            if (t < 2.5f / d) {
                t -= 2.25f / d;
                return n * t * t + 0.9375f;
            }
            t -= 2.625f / d;
            return n * t * t + 0.984375f;
        }
    }
    return t;
}

// Can still be chained onto a zero-length tween: add() has written its end value by then, but the
// tween completes only in the next step().
Tween& Tween::onComplete(std::function<void()> fn) {
    if (auto* e = owner_ ? owner_->entry(slot_, gen_) : nullptr) e->complete = std::move(fn);
    return *this;
}
Tween& Tween::setEase(Ease ease) {
    if (auto* e = owner_ ? owner_->entry(slot_, gen_) : nullptr) e->ease = ease;
    return *this;
}
// The delay is spent once, before the first loop; later loops reset only the elapsed time.
Tween& Tween::setDelay(double seconds) {
    if (auto* e = owner_ ? owner_->entry(slot_, gen_) : nullptr) e->delay = seconds;
    return *this;
}
Tween& Tween::setLoops(int count, bool yoyo) {
    if (auto* e = owner_ ? owner_->entry(slot_, gen_) : nullptr) {
        e->loops = count == 0 ? 1 : count;
        e->yoyo = yoyo;
    }
    return *this;
}
void Tween::kill() {
    if (owner_ && owner_->entry(slot_, gen_)) owner_->release(slot_);
}
bool Tween::active() const { return owner_ && owner_->entry(slot_, gen_); }

Tweens::~Tweens() { clear(); }

// Finds a tween only while its slot is live and still on the same generation, so a handle kept
// from an earlier tween does not reach the one now using the slot.
Tweens::Entry* Tweens::entry(uint32_t slot, uint32_t gen) {
    if (slot >= entries_.size()) return nullptr;
    Entry& e = entries_[slot];
    return e.live && e.gen == gen ? &e : nullptr;
}

// Ends a tween without completing it. A slot that is already dead is left alone, otherwise it
// would go onto the free list twice and be handed to two tweens; clear() relies on this.
void Tweens::release(uint32_t slot) {
    Entry& e = entries_[slot];
    if (!e.live) return;
    e.live = false;
    ++e.gen;
    Object::release(e.nodeLife);
    e.nodeLife = nullptr;
    e.node = nullptr;
    e.apply = nullptr;
    e.complete = nullptr;
    free_.push_back(slot);
}

Tween Tweens::add(Node& target, double duration, std::function<void(float)> apply) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = uint32_t(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[slot];
    e.live = true;
    e.node = &target;
    // The retained life record lets step() ask whether the node is alive without touching the node
    // itself.
    e.nodeLife = target.life();
    Object::retain(e.nodeLife);
    e.duration = duration > 0 ? duration : 0;
    e.elapsed = e.delay = 0;
    e.ease = Ease::OutQuad;
    e.loops = 1;
    e.yoyo = false;
    e.forward = true;
    e.writesAfterDelay = false;
    e.apply = std::move(apply);
    uint32_t gen = e.gen;
    if (e.duration == 0) {
        auto fn = e.apply;  // the callback may add tweens and move the entries
        fn(1.0f);
    }
    return Tween(this, slot, gen);
}

void Tweens::step(double dt) {
    // The count is fixed first, so a tween that a callback puts in a new slot waits for the next
    // step. One that reuses a free slot further along is advanced in this step.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry* e = &entries_[i];
        if (!e->live) continue;
        // The life is tested first, since the node pointer may be read only while the node is
        // alive.
        if (!e->nodeLife->alive || e->node->destroyed()) {
            release(uint32_t(i));
            continue;
        }
        double d = dt;
        if (e->delay > 0) {
            e->delay -= d;
            if (e->delay > 1e-9) continue;
            // What is left of the step after the delay goes into the motion: a delay of 0.05 with
            // steps of 0.02 runs out in the third step and leaves 0.01 to advance by.
            d = -e->delay;
            e->delay = 0;
            e->writesAfterDelay = true;  // a delayed zero-length tween writes when its delay runs out
        }
        // A tween that does not advance writes nothing: a paused frame leaves the property to whatever set it
        // last (a script, another tween). A zero-length tween wrote its end value when it was made.
        const bool zeroLength = e->duration == 0;
        if (d <= 0 && !zeroLength) continue;
        e->elapsed += d;
        // The tolerance absorbs rounding: ten steps of 0.1 add up to just under 1 and would
        // otherwise cost a one-second tween an extra step.
        bool loopDone = zeroLength || e->elapsed >= e->duration - 1e-9;
        if (!zeroLength || e->writesAfterDelay) {
            float t = loopDone ? 1.0f : float(e->elapsed / e->duration);
            // A backward loop feeds falling progress to the same curve, so it retraces the forward
            // motion in reverse and ends on the start value.
            float progress = e->forward ? t : 1 - t;
            Ease easing = e->ease;
            e->apply(zeroLength ? 1.0f : ease(easing, progress));
        }
        if (!e->live || !loopDone) continue;
        // With loops = 3 the count falls to 2, then 1, then 0, giving three runs; a negative count
        // is never decremented. Time past the end of a loop is dropped, not carried into the next.
        if (e->loops < 0 || --e->loops > 0) {
            e->elapsed = 0;
            if (e->yoyo) e->forward = !e->forward;
            continue;
        }
        // Taken out before release() clears it, and called afterwards, so the callback sees this
        // tween as ended and may start another in its slot.
        auto complete = std::move(e->complete);
        release(uint32_t(i));
        if (complete) complete();
    }
}

void Tweens::killOn(const Node& n, bool complete) {
    // The tweens on the node now; tweens that completion callbacks start are left to run.
    std::vector<std::pair<uint32_t, uint32_t>> doomed;
    // Slots are noted with their generations, so that a slot freed and reused by a callback along
    // the way is not mistaken for the tween noted here.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].live && entries_[i].node == &n) doomed.emplace_back(uint32_t(i), entries_[i].gen);
    for (auto [slot, gen] : doomed) {
        Entry* e = entry(slot, gen);
        if (!e) continue;  // ended by an earlier one's callback
        if (!complete) {
            release(slot);
            continue;
        }
        if (e->nodeLife->alive && !e->node->destroyed()) {
            // The end value is the one it runs towards (for a loop, its forward end).
            e->apply(1.0f);
        }
        // Looked up again because apply may itself have ended the tween.
        if (!(e = entry(slot, gen))) continue;
        auto fn = std::move(e->complete);
        release(slot);
        if (fn) fn();
    }
}

void Tweens::clear() {
    for (size_t i = 0; i < entries_.size(); ++i) release(uint32_t(i));
}

size_t Tweens::active() const {
    size_t c = 0;
    for (const Entry& e : entries_) c += e.live;
    return c;
}

Tween Tweens::move(Node& n, Vec3 to, double duration) {
    // The start is read when the tween is made, not when its delay ends, so a node moved during
    // the delay jumps back to this start.
    Vec3 from = n.position();
    return add(n, duration, [&n, from, to](float t) { n.setPosition(lerp(from, to, t)); });
}
Tween Tweens::moveLocal(Node& n, Vec3 to, double duration) {
    Vec3 from = n.localPosition();
    return add(n, duration, [&n, from, to](float t) { n.setLocalPosition(lerp(from, to, t)); });
}
namespace {
// One coordinate of a node's position, world or local, driven while the others stay where scripts put them.
enum class Axis { X, Y };
float& coordinate(Vec3& p, Axis a) { return a == Axis::X ? p.x : p.y; }
// Reads the position afresh on each call and replaces one coordinate, so moveX and moveY can run
// on one node together, whereas move() writes all three.
std::function<void(float)> moveAxis(Node& n, Axis axis, bool local, float to) {
    Vec3 start = local ? n.localPosition() : n.position();
    float from = coordinate(start, axis);
    return [&n, axis, local, from, to](float t) {
        Vec3 p = local ? n.localPosition() : n.position();
        coordinate(p, axis) = lerp(from, to, t);
        local ? n.setLocalPosition(p) : n.setPosition(p);
    };
}
}  // namespace

Tween Tweens::moveLocalY(Node& n, float y, double duration) {
    return add(n, duration, moveAxis(n, Axis::Y, true, y));
}
Tween Tweens::moveX(Node& n, float x, double duration) {
    return add(n, duration, moveAxis(n, Axis::X, false, x));
}
Tween Tweens::moveY(Node& n, float y, double duration) {
    return add(n, duration, moveAxis(n, Axis::Y, false, y));
}
Tween Tweens::scale(Node& n, Vec3 to, double duration) {
    Vec3 from = n.localScale();
    return add(n, duration, [&n, from, to](float t) { n.setLocalScale(lerp(from, to, t)); });
}

namespace {
// Wraps each axis on its own: from 350 to 10 degrees the turn is +20 rather than -340, and
// rotate() then ends on 370, the same angle.
Vec3 shortestDelta(Vec3 from, Vec3 to) {
    return {wrapDegrees(to.x - from.x), wrapDegrees(to.y - from.y), wrapDegrees(to.z - from.z)};
}
}  // namespace

Tween Tweens::rotate(Node& n, Vec3 euler, double duration) {
    Vec3 from = n.eulerAngles();
    Vec3 delta = shortestDelta(from, euler);
    return add(n, duration, [&n, from, delta](float t) { n.setEulerAngles(from + delta * t); });
}

Tween Tweens::shakePosition(Node& n, double duration, Vec3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    // The shake's points are drawn now, from the effects generator, so the per-frame step allocates nothing.
    int count = std::max(2, int(std::lround(vibrato * std::max(duration, 0.0))));
    auto points = std::make_shared<std::vector<Vec3>>();
    points->reserve(size_t(count) + 1);
    float angle = random_.range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        // With 5 points the fade runs 1, 0.8, 0.6, 0.4, 0.2, and the rest point brings it to 0.
        float fade = fadeOut ? 1.0f - float(i) / float(count) : 1.0f;
        // Half a turn plus or minus the randomness throws each point roughly to the opposite side
        // of the one before.
        angle += 180.0f + random_.range(-randomness, randomness);
        float a = angle * kDegToRad;
        Vec3 p{std::cos(a) * strength.x * fade, std::sin(a) * strength.y * fade,
               std::sin(a * 0.7f) * strength.z * fade};
        if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        points->push_back(p);
    }
    points->push_back({});
    Vec3 origin = n.localPosition();
    Tween t = add(n, duration, [&n, points, origin](float u) {
        float f = u * float(points->size() - 1);
        // Clamped so that i + 1 stays inside the list: with 6 points, u = 1 gives f = 5 but i = 4.
        size_t i = std::min(points->size() - 2, size_t(f));
        Vec3 offset = lerp((*points)[i], (*points)[i + 1], f - float(i));
        n.setLocalPosition(origin + (u >= 1 ? Vec3{} : offset));
    });
    // Replaces the out-quad default, which would crowd the shakes into the beginning.
    return t.setEase(Ease::Linear);
}

namespace {
// Adds the arc to a straight line between the ends. Two hops peak at t = 0.25 and 0.75 and touch
// the line at 0, 0.5 and 1; a count below 1 is taken as 1.
std::function<void(float)> hops(Node& n, bool local, Vec3 to, float height, int count) {
    Vec3 from = local ? n.localPosition() : n.position();
    int hops = std::max(1, count);
    return [&n, local, from, to, height, hops](float t) {
        Vec3 p = lerp(from, to, t);
        p.y += height * std::fabs(std::sin(kPi * float(hops) * t));
        local ? n.setLocalPosition(p) : n.setPosition(p);
    };
}
}  // namespace

// The hops follow the tween's time, not its easing, so each hop lasts as long as the others.
Tween Tweens::jump(Node& n, Vec3 to, float height, int count, double duration) {
    return add(n, duration, hops(n, false, to, height, count)).setEase(Ease::Linear);
}
Tween Tweens::jumpLocal(Node& n, Vec3 to, float height, int count, double duration) {
    return add(n, duration, hops(n, true, to, height, count)).setEase(Ease::Linear);
}

// The target node only bounds the tween's life: once it is destroyed, set is no longer called by
// step().
Tween Tweens::value(Node& target, float from, float to, double duration, std::function<void(float)> set) {
    return add(target, duration, [from, to, set = std::move(set)](float t) { set(lerp(from, to, t)); });
}

}  // namespace eng
