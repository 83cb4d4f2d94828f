#pragma once
// The 2D physics system: one Box2D world per engine. The world works in metres; the scene states how many
// of its units make a metre, and everything the games see (positions, sizes, velocities, impulses, gravity)
// is in the scene's units. Gravity is given in metres per second squared.
//
// Each fixed step: bodies take their nodes' poses where a script moved them (and leave the world while
// their node is destroyed or inactive), the world steps, moved bodies write their pose back to their nodes
// (position x and y, rotation about z), and the step's contact and trigger events are delivered.
// A kinematic body moved by a script travels to its node's pose during the step, with the speed that
// takes, so it pushes the dynamic bodies in its way; other bodies (and long jumps) are simply placed.
//
// Point queries see triggers too. When several colliders contain the point, the topmost is the one whose
// node has the smallest world z (nearest the camera, which looks along +z); among equal z the node created
// last wins, as it is drawn over the earlier ones.

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/system.h"

class b2Body;
class b2CircleShape;
class b2PolygonShape;
class b2Shape;
class b2World;

namespace eng {

class Body2D;
class Collider2D;
class ContactLog2D;
class Engine;
class Node;

struct Physics2DSettings {
    float unitsPerMetre = 1;
    Vec2 gravity{0, -9.81f};  // metres per second squared
    float restitution = 0;    // for colliders without their own
    float friction = 0.4f;
};

class Physics2D : public System {
public:
    explicit Physics2D(Engine& engine);
    ~Physics2D() override;

    // The running scene's settings; a scene load returns them to the defaults.
    void configure(const Physics2DSettings& settings);
    const Physics2DSettings& settings() const { return settings_; }
    float unitsPerMetre() const { return settings_.unitsPerMetre; }

    // The topmost node with an active collider containing the point (scene units), or null.
    Node* pick(Vec2 worldPoint);
    // Every such node, topmost first.
    std::vector<Node*> pickAll(Vec2 worldPoint);

    // Bodies in the world now, simulated or not.
    size_t bodyCount() const { return records_.size(); }

    void fixedStep(double dt) override;
    // Needs frames while a body in the world is awake and not static (Box2D lets resting bodies sleep).
    double stillFor() const override;
    void nodeRemoved(Node& node) override;
    void sceneUnloaded() override;

    // Components join and leave the world through these.
    void add(Body2D& body);
    void remove(Body2D& body);
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    // Type, mass or fixed rotation changed.
    void bodyChanged(Body2D& body);

private:
    struct Pose {
        Vec2 position;
        float angle = 0;  // radians
        bool operator==(const Pose&) const = default;
    };
    struct Record;

    static Pose poseOf(const Node& node);
    static float angleOf(const Node& node);  // radians, about z
    Record& recordFor(Node& node);
    Record* find(const Node& node) const;
    void dropRecord(Record& record);
    void applyBody(Record& record);
    void applyMass(Record& record);
    Node& homeFor(const Collider2D& collider) const;
    void adoptParts(Record& record);
    void rehome(Collider2D& collider, Record& from, Record& to);
    struct Placement {
        Vec2 centre;  // metres, in the body's frame
        float angle = 0;
        Vec2 scale;
    };
    Placement placement(const Collider2D& collider, const Record& record) const;
    // The fixture's shape for the collider as it now stands in its body, in `box` or `circle`; remembers
    // what it was made for.
    b2Shape* shapeFor(Collider2D& collider, const Record& record, b2PolygonShape& box, b2CircleShape& circle,
                      const Placement& place);
    void build(Collider2D& collider, Record& record);
    // The collider's fixture takes its new place and size in place; false when the shape's kind differs.
    bool reshape(Collider2D& collider, Record& record, const Placement& place);
    static void keepChain(Collider2D& collider, const Record& record);
    bool sameChain(const Collider2D& collider, const Record& record) const;
    bool samePlacement(const Placement& placement, const Collider2D& collider) const;
    // How far a part may drift in its body, by rounding, before its fixture is made again: a thousandth of
    // the scene's unit (plus a millionth of the distance, which rounding grows with), a fraction of its
    // scale, and radians (about twice that for rotations compared as quaternions).
    static constexpr float kSamePlace = 1e-3f;
    static constexpr float kSameScale = 1e-5f;
    static constexpr float kSameTurn = 1e-6f;
    void unbuild(Collider2D& collider);
    bool live(const Record& record) const;
    void refreshShapes(Record& record);
    void sync(float dt);
    void finishDrives();
    void wakeAround(Record& record);
    void writeBack();
    void findKinematicOverlaps();

    Physics2DSettings settings_;
    std::unique_ptr<ContactLog2D> contacts_;
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<Record>> records_;  // in the order they joined
    std::unordered_map<const Node*, Record*> byNode_;
    // The triggers of bodies that are not dynamic, for the kinematic overlap pass; kept for its capacity.
    struct TriggerBox {
        const b2Body* body;
        Vec2 min, max;  // metres
    };
    std::vector<TriggerBox> triggerBoxes_;
    uint32_t nextId_ = 0;
};

}  // namespace eng
