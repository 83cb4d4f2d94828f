/*
 * Connects collider settings to the physics world. Setters store a value and mark the collider
 * dirty, so Physics2D rebuilds the fixture later instead of inside the setter. Enabling passes the
 * collider to Physics2D, which fills in system_; disabling and destruction use that pointer to
 * leave again.
 */
#include "platform/physics2d/collider2d.h"

#include "platform/core/engine.h"
#include "platform/physics2d/physics2d.h"

namespace eng {

// system_ and fixture_ stay null here, so destroying the copy cannot pull the original out of the
// world.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o),
      trigger_(o.trigger_),
      offset_(o.offset_),
      restitution_(o.restitution_),
      friction_(o.friction_) {}

Collider2D::~Collider2D() {
    // The derived part is already destroyed here, so remove() must not call shape() or another
    // virtual of the subclass.
    if (system_) system_->remove(*this);
}

const ClassInfo& Collider2D::staticInfo() {
    static const ClassInfo info = [] {
        ClassInfo c;
        Describe<Collider2D> d(c);
        describe(d);
        return c;
    }();
    return info;
}

void Collider2D::describe(Describe<Collider2D>& d) {
    d.name("Collider2D").field("isTrigger", &Collider2D::trigger_).field("offset", &Collider2D::offset_);
}

void Collider2D::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    changed();
}

void Collider2D::setOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    changed();
}

void Collider2D::setRestitution(std::optional<float> r) {
    restitution_ = r;
    changed();
}

void Collider2D::setFriction(std::optional<float> f) {
    friction_ = f;
    changed();
}

void Collider2D::onEnable() { engine().system<Physics2D>().add(*this); }

void Collider2D::onDisable() {
    if (system_) system_->remove(*this);
}

void BoxCollider2D::describe(Describe<BoxCollider2D>& d) {
    d.name("BoxCollider2D").field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::setSize(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    changed();
}

// Size goes out unscaled and with its sign; Physics2D::build() applies scale and takes absolute
// values.
ColliderShape2D BoxCollider2D::shape() const { return {ColliderShape2D::Kind::Box, size_, 0}; }

void CircleCollider2D::describe(Describe<CircleCollider2D>& d) {
    d.name("CircleCollider2D").field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    changed();
}

ColliderShape2D CircleCollider2D::shape() const { return {ColliderShape2D::Kind::Circle, {}, radius_}; }

}  // namespace eng
