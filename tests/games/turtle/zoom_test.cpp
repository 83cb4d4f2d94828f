// The camera zooms in on every new creature, the play canvas stays in the world meanwhile, and only the
// newest zoom brings the camera back.

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "tests/games/turtle/turt_app.h"

namespace turtle::test {
namespace {

struct View {
    eng::Camera* camera;
    eng::ui::Canvas* canvas;
};

View view(TurtApp& app) {
    return {eng::mainCamera(app.engine()), app.controller()->parentCanvas->get<eng::ui::Canvas>()};
}

float cameraX(TurtApp& app) { return view(app).camera->node().position().x; }

TEST(TurtZoom, TheCameraZoomsInOnTheNewCreatureAndComesBack) {
    TurtApp app;
    ASSERT_TRUE(app.load("TurtLevel1"));
    View v = view(app);
    const eng::Vec3 home = v.camera->node().position();
    EXPECT_EQ(app.controller()->cameraInitPos.x, home.x);
    EXPECT_EQ(v.canvas->renderMode, eng::ui::RenderMode::ScreenCamera);
    ASSERT_TRUE(app.tap("button:TurtControllerScript.OnclickPlayButton"));
    ASSERT_TRUE(app.creature());
    EXPECT_EQ(v.canvas->renderMode, eng::ui::RenderMode::ScreenCamera) << "the zoom waits a frame";
    app.frames(1);
    EXPECT_EQ(v.canvas->renderMode, eng::ui::RenderMode::WorldSpace);

    app.wait(0.8);
    EXPECT_NEAR(v.camera->viewSize, 2.5f, 1e-3);
    app.wait(0.7);
    EXPECT_NEAR(cameraX(app), home.x + 9, 1e-3);
    EXPECT_NEAR(v.camera->node().position().y, home.y, 1e-5);
    // The creature is in the zoomed view.
    const eng::Vec3 seen = v.camera->worldToViewport(app.creature()->position());
    EXPECT_GT(seen.x, 0.1f);
    EXPECT_LT(seen.x, 0.9f);

    app.wait(3.5);  // 5 s after the zoom began
    EXPECT_EQ(v.canvas->renderMode, eng::ui::RenderMode::ScreenCamera);
    EXPECT_FLOAT_EQ(v.camera->viewSize, 5) << "the view size is back at once";
    EXPECT_GT(cameraX(app), home.x + 1) << "the camera takes 1.5 s to come back";
    app.wait(1.5);
    EXPECT_NEAR(cameraX(app), home.x, 1e-3);
}

TEST(TurtZoom, TheBoxesKeepTheirPlaceOnScreenWhenTheCanvasChangesMode) {
    TurtApp app;
    ASSERT_TRUE(app.load("TurtLevel1"));
    app.frames(1);
    View v = view(app);
    eng::Node* box = app.box(1);
    const eng::Vec3 before = v.camera->worldToScreen(box->position());
    EXPECT_NEAR(before.x, 735, 0.5f);
    EXPECT_NEAR(before.y, 120, 0.5f);
    ASSERT_TRUE(app.tap("button:TurtControllerScript.OnclickPlayButton"));
    // The frame the canvas goes into the world, before the camera has moved.
    v.camera->node().setPosition(app.controller()->cameraInitPos);
    app.engine().tweens().killOn(v.camera->node());
    app.frames(1);
    ASSERT_EQ(v.canvas->renderMode, eng::ui::RenderMode::WorldSpace);
    app.engine().tweens().killOn(v.camera->node());
    v.camera->node().setPosition(app.controller()->cameraInitPos);
    v.camera->viewSize = 5;
    app.frames(1);
    const eng::Vec3 switched = v.camera->worldToScreen(box->position());
    EXPECT_NEAR(switched.x, before.x, 0.5f);
    EXPECT_NEAR(switched.y, before.y, 0.5f);
}

TEST(TurtZoom, TheBoxesZoomWithTheWorldAndComeBackToTheirPlace) {
    TurtApp app;
    ASSERT_TRUE(app.load("TurtLevel1"));
    app.frames(1);
    View v = view(app);
    eng::Node* box = app.box(2);
    const eng::Vec3 before = v.camera->worldToScreen(box->position());
    ASSERT_TRUE(app.tap("button:TurtControllerScript.OnclickPlayButton"));
    app.wait(2);
    const eng::Vec3 zoomed = v.camera->worldToScreen(box->position());
    EXPECT_GT(std::abs(zoomed.x - before.x), 100) << "the box zooms with the world, away from its place";
    app.wait(4.6);
    const eng::Vec3 after = v.camera->worldToScreen(box->position());
    EXPECT_NEAR(after.x, before.x, 0.5f);
    EXPECT_NEAR(after.y, before.y, 0.5f);
}

TEST(TurtZoom, ANewerZoomTakesTheCameraOverAndAloneBringsItBack) {
    TurtApp app;
    ASSERT_TRUE(app.play());
    View v = view(app);
    const float home = app.controller()->cameraInitPos.x;
    // The first zoom is over and its camera on its way back when the next creature comes.
    app.wait(5.3);
    const float returning = cameraX(app);
    ASSERT_LT(returning, home + 9 - 0.5f);
    ASSERT_GT(returning, home + 0.5f);
    app.controller()->SpawnRandomTortoise();
    app.wait(1.6);
    EXPECT_NEAR(cameraX(app), home + 9, 1e-3) << "9 to the right of where it started, not of where it was";
    EXPECT_NEAR(v.camera->viewSize, 2.5f, 1e-3);
    EXPECT_EQ(v.canvas->renderMode, eng::ui::RenderMode::WorldSpace);

    // A third creature comes while the second zoom waits: the second one never brings the camera back.
    app.controller()->SpawnRandomTortoise();
    app.wait(3.5);  // past the second zoom's 5 s
    EXPECT_NEAR(cameraX(app), home + 9, 1e-3);
    EXPECT_NEAR(v.camera->viewSize, 2.5f, 1e-3);
    EXPECT_EQ(v.canvas->renderMode, eng::ui::RenderMode::WorldSpace);
    app.wait(1.6);  // past the third zoom's 5 s, and its 1.5 s back
    EXPECT_EQ(v.canvas->renderMode, eng::ui::RenderMode::ScreenCamera);
    EXPECT_FLOAT_EQ(v.camera->viewSize, 5);
    app.wait(1.5);
    EXPECT_NEAR(cameraX(app), home, 1e-3);
}

}  // namespace
}  // namespace turtle::test
