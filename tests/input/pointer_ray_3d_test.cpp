// A tap into the 3D layer goes through trigger areas to the object inside them.

#include <gtest/gtest.h>

#include "platform/input/input_router.h"
#include "platform/physics3d/collider3d.h"
#include "platform/physics3d/physics3d.h"
#include "tests/ui/ui_fixture.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using Journal = std::vector<std::string>;

class PointerRay3D : public uitest::UiFixture {};

TEST_F(PointerRay3D, TapPassesThroughATriggerAreaToTheObjectInside) {
    camera->orthographic = false;
    camera->node().setLocalPosition({0, 6, -8});
    camera->node().setLocalEulerAngles({35, 0, 0});
    eng::Node* farm = engine.createNode("Farm");
    farm->setLocalPosition({0, 0, 4});
    // The ray to the sheep runs from (0, 6, -8) to (1, 0, 4), sinking 6 over 12 of depth, so it
    // enters this box before it reaches the sheep enclosed in it.
    farm->add<eng::BoxCollider3D>(Vec3{10, 4, 10})->setTrigger(true);
    eng::Node* sheep = engine.createNode("Sheep");
    sheep->setLocalPosition({1, 0, 4});
    sheep->add<eng::BoxCollider3D>(Vec3{1, 1, 1});
    // The farm is recorded as well, so an event wrongly sent to it would add an entry and break
    // the exact journal match.
    record(*farm);
    record(*sheep);

    tap(camera->worldToScreen(sheep->position()).xy());
    EXPECT_EQ(journal, (Journal{"Sheep:pressed", "Sheep:released", "Sheep:releasedOver"}));

    // A query that asks for trigger areas still gets them.
    const eng::Ray ray = camera->screenToRay(camera->worldToScreen(sheep->position()).xy());
    // The final true lets triggers count as hits; the same ray without it, below, must skip the
    // farm and return the sheep.
    eng::Node* hit = engine.system<eng::Physics3D>().raycast(ray.origin, ray.direction, 100, nullptr, true);
    EXPECT_EQ(hit, farm);
    EXPECT_EQ(engine.system<eng::Physics3D>().raycast(ray.origin, ray.direction, 100), sheep);
}

}  // namespace
