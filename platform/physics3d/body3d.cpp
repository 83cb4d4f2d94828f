/*
 * Puts a body into the physics system's list when it is enabled, and takes it out on disable or
 * destruction.
 */
#include "platform/physics3d/body3d.h"

#include "platform/core/engine.h"
#include "platform/physics3d/physics3d.h"

namespace eng {

Body3D::~Body3D() {
    if (system_) system_->remove(*this);
}

void Body3D::describe(Describe<Body3D>& d) { d.name("Body3D"); }

void Body3D::onEnable() { engine().system<Physics3D>().add(*this); }

void Body3D::onDisable() {
    if (system_) system_->remove(*this);
}

}  // namespace eng
