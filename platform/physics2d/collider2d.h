#pragma once
// 2D colliders: boxes and circles, each solid or a trigger, with an optional bounce (restitution) and
// friction of their own. Sizes are in the scene's units and are multiplied by the node's lossy scale.
// A collider takes part while it is enabled on an active node. It joins the body of its own node or, failing
// that, of its nearest ancestor with a Body2D in the world (a compound body: a train of several parts moves
// as one); without any it gets a static body of its own that follows the node. A part's place, turn and
// scale relative to the body are taken into its shape. Contact and trigger events name the part's node and
// reach the scripts of the part's node and of the body's node.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Fixture;

namespace eng {

class Node;
class Physics2D;

// The collider's outline in its node's space, before scale.
struct ColliderShape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 size;         // boxes
    float radius = 0;  // circles
};

class Collider2D : public Component {
public:
    Collider2D() = default;
    // A copy has the settings and none of the original's place in the world.
    Collider2D(const Collider2D& o);
    ~Collider2D() override;
    static const ClassInfo& staticInfo();
    static void describe(Describe<Collider2D>& d);

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    // Centre of the shape in the node's space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    // Unset: the scene's default.
    std::optional<float> restitution() const { return restitution_; }
    void setRestitution(std::optional<float> r);
    std::optional<float> friction() const { return friction_; }
    void setFriction(std::optional<float> f);

    // In the world now (enabled, on an active node).
    bool inWorld() const { return fixture_ != nullptr; }
    // The node whose body carries the collider while it is in the world: its own, or an ancestor's.
    Node* bodyNode() const { return home_; }
    virtual ColliderShape2D shape() const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    // Settings changed: the world's copy of the shape is rebuilt before the next step or query.
    void changed() { dirty_ = true; }

private:
    friend class Physics2D;
    friend class ContactLog2D;
    bool trigger_ = false;
    Vec2 offset_;
    std::optional<float> restitution_;
    std::optional<float> friction_;

    Physics2D* system_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    uint32_t id_ = 0;       // unique while in the world; names the collider in pairs
    Node* home_ = nullptr;  // the node of the body it is part of
    Vec2 builtScale_;       // the node's scale the fixture was made for
    // A part of an ancestor's body: its place (metres) and turn (radians) in the body's frame when built.
    Vec2 builtCentre_;
    float builtAngle_ = 0;
    // Also for a part: the local poses of its node and the nodes above it below the body's node, and the
    // body node's scale in the world, when built. While they hold, its place in the body has not changed,
    // and the step need not work it out again from world poses (which move with the body).
    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool operator==(const LocalPose&) const = default;
    };
    std::vector<LocalPose> builtChain_;
    Vec3 builtBodyScale_;
    bool dirty_ = false;
};

class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size, Vec2 offset = {}) : size_(size) { setOffset(offset); }
    static void describe(Describe<BoxCollider2D>& d);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    ColliderShape2D shape() const override;

private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, Vec2 offset = {}) : radius_(radius) { setOffset(offset); }
    static void describe(Describe<CircleCollider2D>& d);

    float radius() const { return radius_; }
    void setRadius(float radius);
    ColliderShape2D shape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
