#pragma once
// The 3D layer, kept to what a game of pieces in a 3D view needs. No forces or collision response; boxes
// and spheres, kinematic bodies moved at the fixed step, triggers reporting enter and exit, and rays for the
// pointer.
//
// After each fixed step, every pair of a trigger with another collider (on another node) that began to
// overlap reports onTriggerEnter to both nodes, and every pair that stopped reports onTriggerExit; exits
// of a step come before its enters, so a body moving from one area to the next leaves before it arrives.
// A collider that leaves the world (disabled, its node deactivated or destroyed) drops its pairs without
// events.

#include <map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/system.h"

namespace eng {

class Body3D;
class Collider3D;
class Engine;
class Node;

class Physics3D : public System {
public:
    explicit Physics3D(Engine& engine);
    ~Physics3D() override;

    // The node of the nearest collider that the ray enters within maxDistance, or null; `hitPoint` gets
    // where. Colliders around the origin are not hit. Trigger areas are passed through unless asked for, so
    // a pointer ray reaches the objects inside an area.
    Node* raycast(Vec3 origin, Vec3 direction, float maxDistance, Vec3* hitPoint = nullptr,
                  bool hitTriggers = false) const;

    void fixedStep(double dt) override;
    void nodeRemoved(Node& node) override;

    // Components join and leave through these.
    void add(Collider3D& c);
    void remove(Collider3D& c);
    void add(Body3D& b);
    void remove(Body3D& b);

private:
    struct Pair {
        Ref<Collider3D> a, b;
        uint32_t idA, idB;
    };
    static bool usable(const Collider3D& c);
    void applyMoves();
    void forget(const Collider3D& c);

    std::vector<Collider3D*> colliders_;  // in the order they joined
    std::vector<Body3D*> bodies_;
    std::map<uint64_t, Pair> overlapping_;
    uint32_t nextId_ = 0;
};

}  // namespace eng
