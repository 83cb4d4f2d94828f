/*
 * Turns Box2D contact callbacks and the kinematic overlap pass into queued items, which deliver()
 * later sends to node components. Trigger overlaps live in pairs_, with one seenBy bit per source;
 * the queue holds just their key, so enter or exit is decided from the pair's state at delivery.
 * Solid collisions are copied whole when they begin, because their point and velocity belong to
 * that moment.
 */
#include "platform/physics2d/contact_log2d.h"

#include "platform/core/node.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/contact_events.h"

namespace eng {

namespace {

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

}  // namespace

// The smaller id goes in the high half, so argument order does not matter: ids 7 and 3 give 3 <<
// 32 | 7 both ways. forget() splits the key the same way.
uint64_t ContactLog2D::keyOf(const Collider2D& a, const Collider2D& b) {
    uint32_t lo = a.id_ < b.id_ ? a.id_ : b.id_;
    uint32_t hi = a.id_ < b.id_ ? b.id_ : a.id_;
    return uint64_t(lo) << 32 | hi;
}

void ContactLog2D::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (!a || !b) return;
    if (fa->IsSensor() || fb->IsSensor()) {
        see(*a, *b, kWorld);
        return;
    }
    if (!inStep_) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // Without manifold points there is no contact position, so the midpoint of the two centres of
    // mass stands in.
    b2Vec2 p = contact->GetManifold()->pointCount > 0
                   ? wm.points[0]
                   : 0.5f * (fa->GetBody()->GetWorldCenter() + fb->GetBody()->GetWorldCenter());
    // Read before the solver answers this touch, so it is the speed of approach at the contact
    // point, not the speed after the bounce.
    b2Vec2 rel =
        fb->GetBody()->GetLinearVelocityFromWorldPoint(p) - fa->GetBody()->GetLinearVelocityFromWorldPoint(p);
    const float k = unitsPerMetre_;
    collisions_.push_back(
        {a, b, a->id_, b->id_, {p.x * k, p.y * k}, {wm.normal.x, wm.normal.y}, {rel.x * k, rel.y * k}});
    // The index stays valid because deliver() swaps out queue_ and collisions_ together.
    queue_.push_back({true, 0, collisions_.size() - 1});
}

void ContactLog2D::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (a && b) unsee(*a, *b, kWorld);
}

void ContactLog2D::see(Collider2D& a, Collider2D& b, uint8_t source) {
    uint64_t key = keyOf(a, b);
    auto [it, made] = pairs_.try_emplace(key);
    Pair& p = it->second;
    if (made) {
        p.a = &a;
        p.b = &b;
    }
    // Only the first source to see the pair is news; a second one just adds its bit.
    if (p.seenBy == 0) queue(key, p);
    p.seenBy |= source;
}

void ContactLog2D::unsee(const Collider2D& a, const Collider2D& b, uint8_t source) {
    uint64_t key = keyOf(a, b);
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    // With both bits set (3), clearing kWorld leaves kOwn (2), so the pair still overlaps and
    // nothing is queued.
    it->second.seenBy &= uint8_t(~source);
    if (it->second.seenBy == 0) queue(key, it->second);
}

void ContactLog2D::queue(uint64_t key, Pair& p) {
    // One entry per pair is enough, since deliverPair() looks at the final state. A pair that ends
    // and begins again before delivery yields no events.
    if (p.queued) return;
    p.queued = true;
    queue_.push_back({false, key, 0});
}

// Clears the kOwn bits so that ownOverlap() can set them again for overlaps that still hold. Those
// not set again are already queued here and come out as exits.
void ContactLog2D::beginOwnPass() {
    for (auto& [key, p] : pairs_) {
        if (!(p.seenBy & kOwn)) continue;
        p.seenBy &= uint8_t(~kOwn);
        if (p.seenBy == 0) queue(key, p);
    }
}

void ContactLog2D::ownOverlap(Collider2D& a, Collider2D& b) { see(a, b, kOwn); }

// Matches by id, so it must run while c still has the id its pairs were made with. Queue entries
// of erased pairs stay behind and find nothing in deliverPair().
void ContactLog2D::forget(const Collider2D& c) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (uint32_t(it->first >> 32) == c.id_ || uint32_t(it->first) == c.id_)
            it = pairs_.erase(it);
        else
            ++it;
    }
}

void ContactLog2D::clear() {
    pairs_.clear();
    queue_.clear();
    collisions_.clear();
}

// Still the collider that the event was about: alive, in the world and not re-added since.
bool ContactLog2D::current(const Ref<Collider2D>& c, uint32_t id) {
    return c && c->inWorld() && c->id_ == id;
}

Vec2 ContactLog2D::velocityOf(const Collider2D& c) const {
    // The other side may have been taken out by the first handler of the same event; it then
    // counts as standing still.
    if (!c.fixture_) return {};
    b2Vec2 v = c.fixture_->GetBody()->GetLinearVelocity();
    return {v.x * unitsPerMetre_, v.y * unitsPerMetre_};
}

void ContactLog2D::deliver() {
    std::vector<Item> items;
    // Handlers can change the world and queue more items; those land in the fresh vectors and wait
    // for the next delivery.
    items.swap(queue_);
    std::vector<Collision> collisions;
    collisions.swap(collisions_);
    for (const Item& item : items) {
        if (item.collision)
            deliverCollision(collisions[item.index]);
        else
            deliverPair(item.key);
    }
}

namespace {
// The part's own node, then the node of the body it belongs to when that is another (an ancestor).
void deliverToBoth(const Collider2D& self, ContactHandler handler, const Contact& c) {
    // Read before the first delivery, because a handler that disables the collider clears its
    // home.
    Ref<Node> body(self.bodyNode() && self.bodyNode() != &self.node() ? self.bodyNode() : nullptr);
    deliverContact(self.node(), handler, c);
    if (body && !body->destroyed()) deliverContact(*body, handler, c);
}
}  // namespace

void ContactLog2D::deliverPair(uint64_t key) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    Pair& p = it->second;
    p.queued = false;
    // Copied out because erasing the pair below destroys p.
    Ref<Collider2D> a = p.a, b = p.b;
    ContactHandler handler;
    if (p.seenBy != 0 && !p.reported) {
        p.reported = true;
        handler = &Component::onTriggerEnter;
    } else if (p.seenBy == 0) {
        bool wasReported = p.reported;
        pairs_.erase(it);
        // The overlap began and ended before any delivery, so neither enter nor exit is sent.
        if (!wasReported) return;
        handler = &Component::onTriggerExit;
    } else {
        return;
    }
    if (!a || !b) return;
    const uint32_t ia = a->id_, ib = b->id_;
    if (keyOf(*a, *b) != key) return;  // one of them left the world and came back
    if (!current(a, ia) || !current(b, ib)) return;
    auto send = [&](const Ref<Collider2D>& self, uint32_t selfId, const Ref<Collider2D>& other) {
        // Checked again for each side, since the handlers of the first send may have removed or
        // destroyed either collider.
        if (!current(self, selfId) || !other) return;
        Contact c;
        c.other = &other->node();
        c.point = other->node().position().xy();
        Vec2 v = velocityOf(*other) - velocityOf(*self);
        c.relativeVelocity = {v.x, v.y, 0};
        deliverToBoth(*self, handler, c);
    };
    send(a, ia, b);
    send(b, ib, a);
}

void ContactLog2D::deliverCollision(const Collision& col) {
    if (!current(col.a, col.idA) || !current(col.b, col.idB)) return;
    auto send = [&](const Ref<Collider2D>& self, uint32_t selfId, const Ref<Collider2D>& other, float sign) {
        if (!current(self, selfId) || !other) return;
        Contact c;
        c.other = &other->node();
        c.point = col.point;
        c.normal = col.normal * sign;
        c.relativeVelocity = {col.velocity.x * sign, col.velocity.y * sign, 0};
        deliverToBoth(*self, &Component::onCollisionEnter, c);
    };
    // Each side gets the normal pointing from itself to the other: (1, 0) for a arrives as (-1, 0)
    // for b, and the velocity flips likewise.
    send(col.a, col.idA, col.b, 1);
    send(col.b, col.idB, col.a, -1);
}

}  // namespace eng
