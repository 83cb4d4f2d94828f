#pragma once
// 3D colliders: boxes and spheres, solid or trigger. Centre and size are in the node's space; the node's
// pose places them in the world (its lossy scale multiplies them; a sphere grows with the largest axis).
// A collider takes part while it is enabled on an active node, with or without a Body3D.

#include <cstdint>
#include <variant>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics3d/shapes3d.h"

namespace eng {

class Physics3D;

class Collider3D : public Component {
public:
    Collider3D() = default;
    // A copy has the settings and none of the original's place in the world.
    Collider3D(const Collider3D& o) : Component(o), trigger_(o.trigger_), centre_(o.centre_) {}
    ~Collider3D() override;
    static const ClassInfo& staticInfo();
    static void describe(Describe<Collider3D>& d);

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on) { trigger_ = on; }
    Vec3 centre() const { return centre_; }
    void setCentre(Vec3 c) { centre_ = c; }
    // The centre in the world; a collider centred on its node takes the node's kept world position.
    Vec3 centreInWorld() const;

    bool inWorld() const { return system_ != nullptr; }
    // Where the shape is now.
    virtual std::variant<Box3, Sphere3> worldShape() const = 0;

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics3D;
    bool trigger_ = false;
    Vec3 centre_;
    Physics3D* system_ = nullptr;
    uint32_t id_ = 0;  // unique while in the world; names the collider in pairs
};

class BoxCollider3D : public ComponentOf<BoxCollider3D, Collider3D> {
public:
    BoxCollider3D() = default;
    explicit BoxCollider3D(Vec3 size, Vec3 centre = {}) : size_(size) { setCentre(centre); }
    static void describe(Describe<BoxCollider3D>& d);

    Vec3 size() const { return size_; }
    void setSize(Vec3 size) { size_ = size; }
    std::variant<Box3, Sphere3> worldShape() const override;

private:
    Vec3 size_{1, 1, 1};
};

class SphereCollider3D : public ComponentOf<SphereCollider3D, Collider3D> {
public:
    SphereCollider3D() = default;
    explicit SphereCollider3D(float radius, Vec3 centre = {}) : radius_(radius) { setCentre(centre); }
    static void describe(Describe<SphereCollider3D>& d);

    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }
    std::variant<Box3, Sphere3> worldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
