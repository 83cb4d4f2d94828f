/*
 * Keeps each collider in the physics system while it is enabled, and works out its world shape
 * from the node's pose, scale and the collider's own size. Each worldShape call computes the shape
 * afresh, so a moved node or a changed size shows at the next call. Both ways out, disabling and
 * destruction, go through system_, which is null for a collider that never joined.
 */
#include "platform/physics3d/collider3d.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/physics3d/physics3d.h"

namespace eng {

Collider3D::~Collider3D() {
    if (system_) system_->remove(*this);
}

const ClassInfo& Collider3D::staticInfo() {
    // Built once, at the first call; later calls return the same object.
    static const ClassInfo info = [] {
        ClassInfo c;
        Describe<Collider3D> d(c);
        describe(d);
        return c;
    }();
    return info;
}

void Collider3D::describe(Describe<Collider3D>& d) {
    d.name("Collider3D").field("isTrigger", &Collider3D::trigger_).field("centre", &Collider3D::centre_);
}

void Collider3D::onEnable() { engine().system<Physics3D>().add(*this); }

void Collider3D::onDisable() {
    if (system_) system_->remove(*this);
}

void BoxCollider3D::describe(Describe<BoxCollider3D>& d) {
    d.name("BoxCollider3D").field("size", &BoxCollider3D::size_);
}

Vec3 Collider3D::centreInWorld() const {
    return centre_ == Vec3{} ? node().position() : node().transformPoint(centre_);
}

std::variant<Box3, Sphere3> BoxCollider3D::worldShape() const {
    const Node& n = node();
    const Vec3 s = n.lossyScale();
    // Halves the full size; fabs keeps a mirrored node's extents positive: size 2 at scale -3
    // gives 3.
    const Vec3 half{std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f,
                    std::fabs(size_.z * s.z) * 0.5f};
    return Box3{centreInWorld(), n.rotation(), half};
}

void SphereCollider3D::describe(Describe<SphereCollider3D>& d) {
    d.name("SphereCollider3D").field("radius", &SphereCollider3D::radius_);
}

std::variant<Box3, Sphere3> SphereCollider3D::worldShape() const {
    const Node& n = node();
    const Vec3 s = n.lossyScale();
    const float grow = std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
    return Sphere3{centreInWorld(), std::fabs(radius_) * grow};
}

}  // namespace eng
