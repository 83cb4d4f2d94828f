/*
 * Finds the overlapping trigger pairs at each fixed step, reports what changed since the step
 * before, and casts rays against the same colliders. A step applies the pending body moves,
 * records the usable colliders' shapes, tests them pair by pair, updates overlapping_ and only
 * then calls the handlers. The component lists hold plain pointers, so a component has to leave
 * them before it dies; pairs hold Refs and ids, because handlers may change the world while events
 * are going out.
 */
#include "platform/physics3d/physics3d.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

#include "platform/core/node.h"
#include "platform/physics2d/contact_events.h"
#include "platform/physics3d/body3d.h"
#include "platform/physics3d/collider3d.h"

namespace eng {

namespace {

using Shape = std::variant<Box3, Sphere3>;

bool shapesOverlap(const Shape& a, const Shape& b) {
    return std::visit(
        [](const auto& x, const auto& y) {
            // The mixed test is declared with the box first, so a sphere and box pair is swapped
            // to fit.
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, Sphere3> &&
                          std::is_same_v<std::decay_t<decltype(y)>, Box3>)
                return overlaps(y, x);
            else
                return overlaps(x, y);
        },
        a, b);
}

Bounds3 shapeBounds(const Shape& s) {
    return std::visit([](const auto& x) { return boundsOf(x); }, s);
}

// The smaller id goes in the upper 32 bits, so a pair has one key in either order: (7, 3) and (3,
// 7) both give 3 << 32 | 7.
uint64_t keyOf(uint32_t a, uint32_t b) { return a < b ? uint64_t(a) << 32 | b : uint64_t(b) << 32 | a; }

}  // namespace

Physics3D::Physics3D(Engine&) {}

Physics3D::~Physics3D() {
    // Components can outlive the system; without this their destructors would call remove on a
    // dead object.
    for (Collider3D* c : colliders_) c->system_ = nullptr;
    for (Body3D* b : bodies_) b->system_ = nullptr;
}

void Physics3D::add(Collider3D& c) {
    if (c.system_) return;
    c.system_ = this;
    // Zero is skipped when the counter wraps, as it is the id of a collider that has never joined.
    // Joining again gives a new id, which sets the collider apart from its earlier stay.
    if (++nextId_ == 0) ++nextId_;
    c.id_ = nextId_;
    colliders_.push_back(&c);
}

void Physics3D::remove(Collider3D& c) {
    // Pairs are found by id and dropped here, so the next step sees no leaving pair and sends no
    // exit for it.
    forget(c);
    std::erase(colliders_, &c);
    c.system_ = nullptr;
}

void Physics3D::add(Body3D& b) {
    if (b.system_) return;
    b.system_ = this;
    bodies_.push_back(&b);
}

void Physics3D::remove(Body3D& b) {
    std::erase(bodies_, &b);
    b.system_ = nullptr;
}

void Physics3D::nodeRemoved(Node& node) {
    // Matches are gathered first because remove erases from the very list being walked.
    std::vector<Collider3D*> colliders;
    for (Collider3D* c : colliders_)
        if (&c->node() == &node) colliders.push_back(c);
    for (Collider3D* c : colliders) remove(*c);
    std::vector<Body3D*> bodies;
    for (Body3D* b : bodies_)
        if (&b->node() == &node) bodies.push_back(b);
    for (Body3D* b : bodies) remove(*b);
}

void Physics3D::forget(const Collider3D& c) {
    for (auto it = overlapping_.begin(); it != overlapping_.end();) {
        if (it->second.idA == c.id_ || it->second.idB == c.id_)
            it = overlapping_.erase(it);
        else
            ++it;
    }
}

bool Physics3D::usable(const Collider3D& c) {
    const Node& n = c.node();
    return c.inWorld() && c.enabled() && !n.destroyed() && n.activeInScene();
}

void Physics3D::applyMoves() {
    for (Body3D* b : bodies_) {
        Node& n = b->node();
        // The request is kept, not dropped, while the node is inactive; otherwise the exchange
        // below empties it, so it is applied once.
        if (n.destroyed() || !n.activeInScene()) continue;
        if (b->position_) n.setPosition(*std::exchange(b->position_, std::nullopt));
        if (b->rotation_) n.setRotation(*std::exchange(b->rotation_, std::nullopt));
    }
}

void Physics3D::fixedStep(double) {
    applyMoves();

    struct Live {
        Collider3D* collider;
        Shape shape;
        Bounds3 bounds;
    };
    std::vector<Live> live;
    for (Collider3D* c : colliders_) {
        if (!usable(*c)) continue;
        Shape s = c->worldShape();
        // Shape and bounds are computed once per collider, after the moves, so the pair loop
        // compares poses from one moment.
        live.push_back({c, s, shapeBounds(s)});
    }
    std::vector<Pair> now;
    std::vector<uint64_t> nowKeys;
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            Collider3D& a = *live[i].collider;
            Collider3D& b = *live[j].collider;
            // Two solids report nothing, so the cheapest tests come first and the exact shape test
            // runs only when the bounds meet.
            if (!a.trigger_ && !b.trigger_) continue;
            if (&a.node() == &b.node()) continue;
            if (!live[i].bounds.overlaps(live[j].bounds)) continue;
            if (!shapesOverlap(live[i].shape, live[j].shape)) continue;
            now.push_back({&a, &b, a.id_, b.id_});
            nowKeys.push_back(keyOf(a.id_, b.id_));
        }
    }
    // A sorted copy is searched, because nowKeys must stay in step with now: index k names the
    // same pair in both.
    std::vector<uint64_t> sortedKeys = nowKeys;
    std::sort(sortedKeys.begin(), sortedKeys.end());

    std::vector<Pair> leaving;
    for (auto it = overlapping_.begin(); it != overlapping_.end();) {
        if (std::binary_search(sortedKeys.begin(), sortedKeys.end(), it->first)) {
            ++it;
            continue;
        }
        const Pair& p = it->second;
        // The pair is copied out before the erase below ends the life of p. One whose collider is
        // no longer usable is erased without an exit.
        if (p.a && p.b && usable(*p.a) && usable(*p.b)) leaving.push_back(p);
        it = overlapping_.erase(it);
    }
    std::vector<Pair> arriving;
    // emplace leaves a known key alone, so only new pairs count as arriving. With A-B stored and
    // A-C found now, A-B leaves and A-C arrives, while a pair in both steps is silent.
    for (size_t k = 0; k < now.size(); ++k)
        if (overlapping_.emplace(nowKeys[k], now[k]).second) arriving.push_back(now[k]);

    // Handlers may move, disable or destroy anything. An event goes out while both colliders are still in
    // the world, and each side hears it while its own collider is.
    auto current = [](const Ref<Collider3D>& c, uint32_t id) { return c && c->id_ == id && usable(*c); };
    auto side = [&](const Pair& p, bool first, ContactHandler handler) {
        const Ref<Collider3D>& self = first ? p.a : p.b;
        const Ref<Collider3D>& other = first ? p.b : p.a;
        // Checked again for each side, since the first side's handler may have disabled the
        // second. The other collider only has to exist, as its node is read below.
        if (!current(self, first ? p.idA : p.idB) || !other) return;
        Contact c;
        c.other = &other->node();
        // The point is the other node's position, not a computed place of touch.
        c.point = other->node().position().xy();
        deliverContact(self->node(), handler, c);
    };
    auto send = [&](const Pair& p, ContactHandler handler) {
        if (!current(p.a, p.idA) || !current(p.b, p.idB)) return;
        side(p, true, handler);
        side(p, false, handler);
    };
    // These lists are local, so handlers that add or remove colliders do not disturb the loops.
    for (const Pair& p : leaving) send(p, &Component::onTriggerExit);
    for (const Pair& p : arriving) send(p, &Component::onTriggerEnter);
}

Node* Physics3D::raycast(Vec3 origin, Vec3 direction, float maxDistance, Vec3* hitPoint,
                         bool hitTriggers) const {
    const Vec3 d = direction.normalized();
    if (d == Vec3{}) return nullptr;
    Node* nearest = nullptr;
    float best = maxDistance;
    for (Collider3D* c : colliders_) {
        if (!usable(*c) || (c->trigger_ && !hitTriggers)) continue;
        const Shape s = c->worldShape();
        std::optional<float> t = std::visit([&](const auto& x) { return rayHit(x, origin, d); }, s);
        // A hit at exactly maxDistance counts. At equal distances the collider that joined first
        // is kept.
        if (!t || *t > best || (nearest && *t == best)) continue;
        best = *t;
        nearest = &c->node();
    }
    if (nearest && hitPoint) *hitPoint = origin + d * best;
    return nearest;
}

}  // namespace eng
