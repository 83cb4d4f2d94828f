#pragma once
// Gathers what the world reports while it steps and turns it into the engine's events after the step, so
// no game code ever runs inside the world's own callbacks.
//
// Overlaps of a trigger with anything are kept as pairs. A pair can be seen by the world itself (a dynamic
// body is involved) or by our own test for kinematic bodies, which the world does not pair with static or
// kinematic ones; the pair counts as overlapping while either sees it. Enter is reported once when a pair
// starts overlapping, exit once when it stops. A collider that leaves the world (disabled, its node
// deactivated or destroyed, its body no longer simulated) drops its pairs without events.

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {

class Collider2D;

class ContactLog2D : public b2ContactListener {
public:
    void setUnitsPerMetre(float upm) { unitsPerMetre_ = upm; }
    void setInStep(bool on) { inStep_ = on; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Our own overlap test: mark what it saw since the last pass.
    void beginOwnPass();
    void ownOverlap(Collider2D& a, Collider2D& b);

    // Drops every pair of a collider leaving the world, without events.
    void forget(const Collider2D& c);
    // Delivers the events gathered since the last delivery.
    void deliver();
    void clear();

private:
    enum Source : uint8_t { kWorld = 1, kOwn = 2 };
    struct Pair {
        Ref<Collider2D> a, b;
        uint8_t seenBy = 0;
        bool reported = false;
        bool queued = false;
    };
    struct Collision {
        Ref<Collider2D> a, b;
        uint32_t idA, idB;
        Vec2 point;     // scene units
        Vec2 normal;    // from a towards b
        Vec2 velocity;  // b's velocity relative to a, units per second
    };
    struct Item {
        bool collision;
        uint64_t key;  // trigger pairs
        size_t index;  // collisions
    };

    static uint64_t keyOf(const Collider2D& a, const Collider2D& b);
    static bool current(const Ref<Collider2D>& c, uint32_t id);
    Vec2 velocityOf(const Collider2D& c) const;
    void see(Collider2D& a, Collider2D& b, uint8_t source);
    void unsee(const Collider2D& a, const Collider2D& b, uint8_t source);
    void queue(uint64_t key, Pair& p);
    void deliverPair(uint64_t key);
    void deliverCollision(const Collision& c);

    std::map<uint64_t, Pair> pairs_;
    std::vector<Item> queue_;
    std::vector<Collision> collisions_;
    float unitsPerMetre_ = 1;
    bool inStep_ = false;
};

}  // namespace eng
