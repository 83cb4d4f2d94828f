// The drawing order of a scene: sprites, particle effects and canvases seen through a camera interleave by
// sorting order (hierarchy among equals), overlays come last, and an effect below a canvas is drawn where
// that canvas shows its node.

#include "platform/frontend/draw_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/effects/particle_effect.h"
#include "platform/frontend/scene_draw.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/builders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace eng {
namespace {

class DrawOrder : public testing::Test {
protected:
    DrawOrder() {
        engine.log().setEcho(false);
        camera = makeMainCamera(engine, 5);  // 108 px a unit, origin at the view's centre
    }
    void sprite(const std::string& name, int order, Node* parent = nullptr) {
        Node* n = engine.createNode(name, parent);
        auto* s = n->add<Sprite>();
        s->picture = name;
        s->sortingOrder = order;
    }
    Node* canvas(const std::string& name, ui::RenderMode mode, int order) {
        Node* n = ui::makeCanvas(engine, name, order);
        auto* c = n->get<ui::Canvas>();
        c->renderMode = mode;
        if (mode == ui::RenderMode::WorldSpace) {
            n->get<ui::Rect>()->sizeDelta = {4, 2};  // world units
            n->setLocalScale({1, 1, 1});
            n->setLocalPosition({0, 0, 0});
        }
        ui::makeImage(engine, n, name + "Picture", ui::fill(), name + ".svg");
        return n;
    }
    // A still effect of one dot of 10 units (or pixels) at its node, drawn with the given order.
    ParticleEffect* effect(const std::string& name, int order, Node* parent, Vec3 local = {}) {
        ParticleSettings dot;
        dot.count = 1;
        dot.speedMin = dot.speedMax = 0;
        dot.sizeStart = dot.sizeEnd = 10;
        dot.lifetimeMin = dot.lifetimeMax = 100;
        dot.colorStart = dot.colorEnd = Color::rgb(0xffffff);
        dot.picture = name;
        dot.sortingOrder = order;
        Node* n = engine.createNode(name, parent);
        n->setLocalPosition(local);
        return n->add<ParticleEffect>(dot);
    }
    window::DrawList draw() {
        engine.frame(1.0 / 60);
        window::DrawList list;
        window::buildDrawList(engine, list);
        return list;
    }
    static std::vector<std::string> sources(const window::DrawList& l) {
        std::vector<std::string> out;
        for (auto& it : l.items) out.push_back(it.source);
        return out;
    }

    SceneCatalogue catalogue;
    Engine engine{catalogue};
    Camera* camera = nullptr;
};

TEST_F(DrawOrder, SpritesEffectsAndCameraCanvasesInterleaveBySortingOrderThenHierarchy) {
    canvas("Menu", ui::RenderMode::ScreenOverlay, -5);  // over everything, whatever its order
    sprite("Top", 3);
    sprite("Back", -1);
    Node* board = canvas("Board", ui::RenderMode::WorldSpace, 0);
    effect("Splash", 0, board);  // below the board, equal order: after it in the hierarchy
    sprite("Front", 1);
    sprite("Early", 0);  // made before the HUD, equal order to the board, but later in the hierarchy
    board->setSiblingIndex(0);
    Node* hud = canvas("Hud", ui::RenderMode::ScreenCamera, 2);
    hud->get<ui::Canvas>()->planeDistance = 5;
    effect("Sparks", 2, hud);

    EXPECT_EQ(sources(draw()), (std::vector<std::string>{"Back", "Board.svg", "Splash", "Early", "Front",
                                                         "Hud.svg", "Sparks", "Top", "Menu.svg"}));

    std::vector<DrawLayer> layers;
    collectDrawOrder(engine, layers);
    ASSERT_EQ(layers.size(), 9u);
    EXPECT_EQ(layers[1].kind, DrawLayer::Kind::Canvas);
    EXPECT_EQ(layers[2].canvas, board->get<ui::Canvas>()) << "an effect knows the canvas it is below";
    EXPECT_TRUE(layers[8].overlay);
}

TEST_F(DrawOrder, AnEffectBelowACanvasIsDrawnWhereTheCanvasShowsItsNode) {
    // A screen-camera canvas seen through a camera of its own, away from the main one.
    Node* uiCamNode = engine.createNode("UiCamera");
    uiCamNode->setLocalPosition({100, 0, -10});
    auto* uiCam = uiCamNode->add<Camera>();
    Node* hud = canvas("Hud", ui::RenderMode::ScreenCamera, 0);
    hud->get<ui::Canvas>()->camera = uiCam;
    hud->get<ui::Canvas>()->planeDistance = 5;
    ui::Image* badge = ui::makeImage(engine, hud, "Badge", ui::at(-600, 300, 100, 100), "badge.svg");
    effect("Sparks", 0, &badge->node());

    Node* menu = canvas("Menu", ui::RenderMode::ScreenOverlay, 0);
    ui::Image* star = ui::makeImage(engine, menu, "Star", ui::at(500, -200, 100, 100), "star.svg");
    effect("Glitter", 0, &star->node(), {20, 0, 0});  // 20 pixels right of the star

    window::DrawList l = draw();
    ASSERT_EQ(sources(l), (std::vector<std::string>{"Hud.svg", "badge.svg", "Sparks", "Menu.svg", "star.svg",
                                                    "Glitter"}));
    const window::DrawItem& sparks = l.items[2];
    EXPECT_NEAR(sparks.centre.x, 960 - 600, 0.5);  // through a camera 100 units off: floats' precision
    EXPECT_NEAR(sparks.centre.y, 540 + 300, 0.5);
    EXPECT_NEAR(sparks.size.x, 10, 1e-3) << "ten reference pixels at the reference resolution";
    const window::DrawItem& glitter = l.items[5];
    EXPECT_NEAR(glitter.centre.x, 960 + 500 + 20, 0.01);
    EXPECT_NEAR(glitter.centre.y, 540 - 200, 0.01);
    EXPECT_NEAR(glitter.size.x, 10, 1e-3);
}

}  // namespace
}  // namespace eng
