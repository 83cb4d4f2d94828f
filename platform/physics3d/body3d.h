#pragma once
// A kinematic 3D body: scripts move it with movePosition / moveRotation, which the physics applies to the
// node at the next fixed step, before that step's overlaps are found. The node's colliders go with it.

#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

class Physics3D;

class Body3D : public ComponentOf<Body3D> {
public:
    Body3D() = default;
    Body3D(const Body3D& o) : ComponentOf<Body3D>(o) {}
    ~Body3D() override;
    static void describe(Describe<Body3D>& d);

    // World pose to take at the next step; a later call before that step replaces an earlier one.
    void movePosition(Vec3 position) { position_ = position; }
    void moveRotation(Quat rotation) { rotation_ = rotation; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics3D;
    std::optional<Vec3> position_;
    std::optional<Quat> rotation_;
    Physics3D* system_ = nullptr;
};

}  // namespace eng
