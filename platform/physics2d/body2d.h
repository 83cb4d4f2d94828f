#pragma once
// A 2D rigid body on a node. The body carries the colliders of its own node and of descendants that have no
// nearer body of their own (a compound body). Velocities and impulses are in
// the scene's units (units per second, kg·units per second), angles in degrees; mass is in kilograms and
// does not depend on the colliders' sizes (they only spread it for the rotational inertia).
//
// Dynamic bodies are moved by the world and write their pose back to the node after each step; kinematic
// and static bodies follow their node. A node moved by a script takes any of its bodies along before the
// next step, dynamic ones too (their velocity is kept). Disabling the component leaves the colliders as
// an unmoving static body; `simulated = false` takes body and colliders out of the world altogether.

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;

namespace eng {

class Physics2D;

enum class BodyType { Dynamic, Kinematic, Static };

class Body2D : public ComponentOf<Body2D> {
public:
    Body2D() = default;
    explicit Body2D(BodyType type) : type_(type) {}
    // A copy has the settings and velocity and none of the original's place in the world.
    Body2D(const Body2D& o);
    ~Body2D() override;
    static void describe(Describe<Body2D>& d);

    BodyType type() const { return type_; }
    void setType(BodyType type);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float mass() const { return mass_; }
    void setMass(float kg);
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool on);

    Vec2 velocity() const;
    void setVelocity(Vec2 unitsPerSecond);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    // At the centre of mass; dynamic bodies only.
    void addImpulse(Vec2 impulse);
    // kg·units² per second; dynamic bodies in the world only.
    void addTorqueImpulse(float impulse);

    // The pose as the node holds it (world position x, y; rotation about z in degrees).
    Vec2 position() const;
    float angle() const;

    bool inWorld() const { return body_ != nullptr; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics2D;
    BodyType type_ = BodyType::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool simulated_ = true;
    bool fixedRotation_ = false;
    Vec2 velocity_;  // kept while out of the world
    float angularVelocity_ = 0;

    Physics2D* system_ = nullptr;
    b2Body* body_ = nullptr;
};

}  // namespace eng
