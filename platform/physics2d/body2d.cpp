/*
 * Holds a body's settings and motion in plain fields and mirrors them into a Box2D body while
 * Physics2D keeps one for it. Enabling lets Physics2D set system_ and body_ and load the stored
 * velocities; removal reads them back and nulls both pointers. The velocity accessors therefore
 * use the body when present and the fields otherwise.
 */
#include "platform/physics2d/body2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/physics2d/physics2d.h"

namespace eng {

namespace {
b2Vec2 toMetres(Vec2 v, float upm) { return {v.x / upm, v.y / upm}; }
}  // namespace

// Velocities come through the accessors, since the fields can be stale while o is in the world.
Body2D::Body2D(const Body2D& o)
    : ComponentOf<Body2D>(o),
      type_(o.type_),
      gravityScale_(o.gravityScale_),
      mass_(o.mass_),
      simulated_(o.simulated_),
      fixedRotation_(o.fixedRotation_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()) {}

Body2D::~Body2D() {
    // Already null if onDisable ran first, because remove clears it.
    if (system_) system_->remove(*this);
}

void Body2D::describe(Describe<Body2D>& d) {
    d.name("Body2D")
        .field("bodyType", &Body2D::type_)
        .field("gravityScale", &Body2D::gravityScale_)
        .field("mass", &Body2D::mass_)
        .field("simulated", &Body2D::simulated_)
        .field("fixedRotation", &Body2D::fixedRotation_);
}

void Body2D::onEnable() { engine().system<Physics2D>().add(*this); }

void Body2D::onDisable() {
    if (system_) system_->remove(*this);
}

void Body2D::setType(BodyType type) {
    if (type_ == type) return;
    type_ = type;
    if (type_ == BodyType::Static) {
        velocity_ = {};
        angularVelocity_ = 0;
    }
    if (system_) system_->bodyChanged(*this);
}

void Body2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Body2D::setMass(float kg) {
    // The floor keeps the division by mass_ in addImpulse from meeting zero.
    mass_ = std::fmax(kg, 1e-6f);
    if (system_) system_->bodyChanged(*this);
}

// No call to the world is needed: its next sync reads the flag.
void Body2D::setSimulated(bool on) { simulated_ = on; }

void Body2D::setFixedRotation(bool on) {
    fixedRotation_ = on;
    if (system_) system_->bodyChanged(*this);
}

Vec2 Body2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    float upm = system_->unitsPerMetre();
    return {v.x * upm, v.y * upm};
}

void Body2D::setVelocity(Vec2 v) {
    if (type_ == BodyType::Static) return;
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(toMetres(v, system_->unitsPerMetre()));
}

float Body2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Body2D::addImpulse(Vec2 impulse) {
    if (type_ != BodyType::Dynamic) return;
    if (body_)
        body_->ApplyLinearImpulseToCenter(toMetres(impulse, system_->unitsPerMetre()), true);
    else
        velocity_ += impulse / mass_;
}

void Body2D::addTorqueImpulse(float impulse) {
    if (type_ != BodyType::Dynamic || !body_) return;
    float upm = system_->unitsPerMetre();
    // Torque impulse holds length squared, so at 100 units per metre 10000 becomes 1.
    body_->ApplyAngularImpulse(impulse / (upm * upm), true);
}

Vec2 Body2D::position() const { return node().position().xy(); }

float Body2D::angle() const {
    // Measures where the node's x axis points, giving -180 to 180 degrees.
    Vec3 r = node().rotation().rotate({1, 0, 0});
    return std::atan2(r.y, r.x) * kRadToDeg;
}

}  // namespace eng
