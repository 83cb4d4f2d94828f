/*
 * Checks how a camera maps points between world, screen and viewport, which camera counts as the
 * main one, and in what order drawables in the world are listed. The tests share a fixture that
 * owns a bare engine and makes tagged cameras in it. Conversions are called directly on a camera
 * after its public fields are set, and no frame is run. Screen positions count from the bottom
 * left in pixels, with the depth in front of the camera as z, so the same three numbers can be
 * turned back into a world point.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/frontend/world_drawables.h"
#include "platform/render/shape.h"
#include "platform/render/sprite.h"
#include "platform/render/view.h"

namespace {

using eng::Vec2;
using eng::Vec3;

void expectNear(Vec3 a, Vec3 b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

class CameraConversions : public testing::Test {
protected:
    CameraConversions() { engine.log().setEcho(false); }
    // With the default place the plane z = 0 lies at depth 10, which the expected screen z values
    // rely on. The tag makes the camera a candidate for mainCamera.
    eng::Camera* make(bool ortho, Vec3 at = {0, 0, -10}, Vec3 euler = {}) {
        eng::Node* n = engine.createNode("Cam");
        n->setTag("MainCamera");
        n->setLocalPosition(at);
        n->setLocalEulerAngles(euler);
        auto* c = n->add<eng::Camera>();
        c->orthographic = ortho;
        return c;
    }

    // Declared before the engine, which is built from it: members are constructed in this order
    // and destroyed in reverse, so the catalogue outlives the engine.
    eng::SceneCatalogue catalogue;
    eng::Engine engine{catalogue};
};

TEST_F(CameraConversions, OrthographicViewSizeIsHalfTheHeight) {
    eng::Camera* cam = make(true, {2, 1, -10});
    cam->viewSize = 5;
    // Screen corners and centre of the 1920x1080 view (16:9, so the half width is 5 * 16 / 9).
    expectNear(cam->worldToScreen({2, 1, 0}), {960, 540, 10}, 1e-3f, "centre");
    // The half width is 5 * 16 / 9 = 8.89 and the half height 5, so the top right corner is the
    // camera's own (2, 1) plus those.
    expectNear(cam->worldToScreen({2 + 5 * 16.0f / 9, 6, 0}), {1920, 1080, 10}, 1e-2f, "top right");
    expectNear(cam->screenToWorld({0, 0, 10}), {2 - 5 * 16.0f / 9, -4, 0}, 1e-4f, "bottom left");
    // World y 6 is the top edge, giving 1, and the depth is 3 - (-10) = 13.
    expectNear(cam->worldToViewport({2, 6, 3}), {0.5f, 1, 13}, 1e-5f, "viewport");

    // A narrower view shows less width, the same height.
    eng::view(engine) = {1000, 1000};
    // The same camera object is asked again, so the view size has to be read at the time of the
    // call. In a square view both halves are 5, giving (2 + 5, 1 + 5).
    expectNear(cam->screenToWorld({1000, 1000, 10}), {7, 6, 0}, 1e-4f, "square view");
}

TEST_F(CameraConversions, PerspectiveFieldOfViewIsVertical) {
    eng::Camera* cam = make(false);
    cam->fieldOfView = 60;
    const float half = 10 * std::tan(30 * eng::kDegToRad);  // half height at the z = 0 plane
    expectNear(cam->worldToScreen({0, half, 0}), {960, 1080, 10}, 1e-2f, "top edge");
    // At depth 20 the half height of the view doubles, so the point is halfway from the centre to
    // the top: 540 + 270 = 810.
    expectNear(cam->worldToScreen({0, half, 10}), {960, 810, 20}, 1e-2f, "twice as far, half as high");
    expectNear(cam->screenToWorld({960, 1080, 10}), {0, half, 0}, 1e-4f, "back");
}

TEST_F(CameraConversions, ScreenAndWorldRoundTrips) {
    struct Case {
        const char* what;
        bool ortho;
        Vec3 at, euler;
    };
    const Case cases[] = {
        {"ortho", true, {0, 0, -10}, {}},
        {"ortho turned", true, {3, -2, -10}, {0, 0, 30}},
        {"perspective", false, {0, 0, -10}, {}},
        {"perspective looking down", false, {1, 8, -6}, {40, 15, 0}},
    };
    const Vec3 points[] = {{0, 0, 0}, {1.5f, -2, 0}, {-3, 2.5f, 4}, {0.2f, 0.1f, 30}};
    for (const Case& c : cases) {
        eng::Camera* cam = make(c.ortho, c.at, c.euler);
        for (Vec3 w : points) {
            Vec3 s = cam->worldToScreen(w);
            // A point at or behind the camera's plane has no usable screen place to convert back
            // from.
            if (s.z <= 0) continue;  // behind a camera that looks away
            expectNear(cam->screenToWorld(s), w, 2e-3f, c.what);
            expectNear(cam->viewportToWorld(cam->worldToViewport(w)), w, 2e-3f, c.what);
            // The pointer ray through the point's screen place passes through the point.
            eng::Ray ray = cam->screenToRay(s.xy());
            Vec3 toPoint = w - ray.origin;
            // Removing the part of toPoint that runs along the ray leaves its distance from the
            // ray's line. This holds for a direction of length 1, which is checked below.
            Vec3 off = toPoint - ray.direction * toPoint.dot(ray.direction);
            EXPECT_LT(off.length(), 2e-3f) << c.what;
            EXPECT_NEAR(ray.direction.length(), 1, 1e-5f) << c.what;
        }
        cam->node().setActive(false);
    }
}

// The camera must be tagged, active and enabled, and among those the earliest made wins. Switching
// the first one back on returns the role to it, so the choice does not stick to the last camera
// picked.
TEST_F(CameraConversions, MainCameraIsTheFirstActiveTaggedOne) {
    EXPECT_EQ(eng::mainCamera(engine), nullptr);
    engine.createNode("Untagged")->add<eng::Camera>();
    eng::Camera* first = make(true);
    eng::Camera* second = make(true);
    EXPECT_EQ(eng::mainCamera(engine), first);
    first->node().setActive(false);
    EXPECT_EQ(eng::mainCamera(engine), second);
    second->setEnabled(false);
    EXPECT_EQ(eng::mainCamera(engine), nullptr);
    first->node().setActive(true);
    EXPECT_EQ(eng::mainCamera(engine), first);
}

// Drawables with equal sortingOrder keep hierarchy order, a parent before its children. Cloud is
// made after Bird but has the lower order, so it comes first, and inactive or invisible nodes are
// left out of the list.
TEST_F(CameraConversions, WorldIsDrawnBySortingOrderThenHierarchy) {
    auto sprite = [&](const char* name, int order, eng::Node* parent = nullptr) {
        eng::Node* n = engine.createNode(name, parent);
        n->add<eng::Sprite>()->sortingOrder = order;
        return n;
    };
    eng::Node* ground = engine.createNode("Ground");
    ground->add<eng::Shape>()->sortingOrder = -1;
    eng::Node* tree = sprite("Tree", 0);
    sprite("Apple", 0, tree);
    sprite("Bird", 2);
    sprite("Cloud", 0);
    sprite("Gone", 5)->setActive(false);
    sprite("Ghost", 5)->get<eng::Sprite>()->visible = false;
    engine.createNode("Early", tree)->add<eng::Sprite>()->sortingOrder = 0;
    // Early is made last, so without this it would come after Apple.
    tree->findChild("Early")->setSiblingIndex(0);  // drawn before its sibling

    std::vector<eng::WorldDrawable> list;
    eng::collectWorldDrawables(engine, list);
    std::vector<std::string> names;
    for (const auto& d : list) names.push_back(d.node->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Ground", "Tree", "Early", "Apple", "Cloud", "Bird"}));
}

}  // namespace
