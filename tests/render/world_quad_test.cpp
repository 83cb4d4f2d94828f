// A flat picture in the world seen through a perspective camera: every corner of its grid lands where the
// camera puts that point, tiles restart the picture, and cells behind the camera are left out.

#include "platform/render/world_quad.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace {

using eng::Vec2;
using eng::Vec3;

class WorldQuadProjection : public testing::Test {
protected:
    WorldQuadProjection() {
        engine.log().setEcho(false);
        eng::Node* n = engine.createNode("Cam");
        n->setTag("MainCamera");
        n->setLocalPosition({0, 4, -6});
        n->setLocalEulerAngles({35, 0, 0});
        camera = n->add<eng::Camera>();
        camera->orthographic = false;
        camera->fieldOfView = 40;
        ground = engine.createNode("Ground");
        ground->setLocalEulerAngles({90, 0, 0});  // lying on the ground, its local y along world z
        quad = ground->add<eng::WorldQuad>();
        quad->size = {4, 6};
    }

    eng::SceneCatalogue catalogue;
    eng::Engine engine{catalogue};
    eng::Camera* camera = nullptr;
    eng::Node* ground = nullptr;
    eng::WorldQuad* quad = nullptr;
};

TEST_F(WorldQuadProjection, GridCornersLandWhereTheCameraSeesThemAndTilesRestartThePicture) {
    quad->tiles = {2, 3};
    quad->subdivisions = 4;
    eng::QuadMesh mesh;
    eng::projectQuad(*camera, *ground, *quad, mesh);
    ASSERT_EQ(mesh.triangles.size(), size_t(2 * 4) * size_t(3 * 4) * 6);
    for (const eng::QuadVertex& v : mesh.triangles) {
        EXPECT_GE(v.uv.x, 0);
        EXPECT_LE(v.uv.x, 1);
        EXPECT_GE(v.uv.y, 0);
        EXPECT_LE(v.uv.y, 1);
    }
    // The first cell of the second tile across starts the picture again at u = 0, two units right.
    const eng::QuadVertex& secondTile = mesh.triangles[size_t(4) * 6];
    EXPECT_EQ(secondTile.uv, Vec2(0, 0));
    Vec3 expected = camera->worldToScreen(ground->transformPoint({0, -3, 0}));
    EXPECT_NEAR(secondTile.screen.x, expected.x, 1e-2f);
    EXPECT_NEAR(secondTile.screen.y, expected.y, 1e-2f);
    // The far corner of the whole quad.
    const eng::QuadVertex& farCorner = mesh.triangles[mesh.triangles.size() - 4];  // c of the last cell
    expected = camera->worldToScreen(ground->transformPoint({2, 3, 0}));
    const float maxError =
        std::fmax(std::fabs(farCorner.screen.x - expected.x), std::fabs(farCorner.screen.y - expected.y));
    EXPECT_LT(maxError, 1e-2f);
    EXPECT_EQ(farCorner.uv, Vec2(1, 1));
    // Foreshortening: the near row of tiles is drawn larger than the far one, and a tile's size is the
    // largest of them.
    EXPECT_GT(mesh.tileSize.x, 0);
    EXPECT_GT(mesh.tileSize.y, 0);
}

TEST_F(WorldQuadProjection, CellsBehindTheCameraAreLeftOut) {
    quad->size = {4, 40};  // reaching from far ahead to well behind the camera
    quad->subdivisions = 10;
    eng::QuadMesh mesh;
    eng::projectQuad(*camera, *ground, *quad, mesh);
    EXPECT_FALSE(mesh.triangles.empty());
    EXPECT_LT(mesh.triangles.size(), size_t(10 * 10 * 6));
    for (const eng::QuadVertex& v : mesh.triangles) {
        EXPECT_TRUE(std::isfinite(v.screen.x));
        EXPECT_TRUE(std::isfinite(v.screen.y));
    }

    ground->setLocalPosition({0, 0, -40});  // wholly behind
    eng::projectQuad(*camera, *ground, *quad, mesh);
    EXPECT_TRUE(mesh.triangles.empty());
}

}  // namespace
