// What the window draws of a scene: world sprites, shapes and particles through the main camera in sorting
// order, canvases in their order, with group opacity, fills and text settings carried over.

#include "platform/frontend/scene_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/effects/particle_effect.h"
#include "platform/render/camera.h"
#include "platform/render/shape.h"
#include "platform/render/sprite.h"
#include "platform/render/world_quad.h"
#include "platform/ui/builders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace eng::window {
namespace {

// Each test builds a small scene in a bare engine, runs it for a frame through draw() and checks
// the resulting list of draw items. Nodes are named after the pictures they carry, so the order of
// sources() tells which object was drawn when. Expected positions and sizes are in the 1920 x 1080
// reference view, with y pointing up and its centre at (960, 540).
class SceneDraw : public testing::Test {
protected:
    SceneDraw() { engine.log().setEcho(false); }

    // The name doubles as the picture path, so a node "back" shows up in the list as
    // "art/back.svg". The returned pointer belongs to the node, and callers use it to change the
    // sprite before drawing.
    Sprite* sprite(const std::string& name, Vec3 at, int order, Node* parent = nullptr) {
        Node* n = engine.createNode(name, parent);
        n->setLocalPosition(at);
        auto* s = n->add<Sprite>();
        s->picture = "art/" + name + ".svg";
        s->sortingOrder = order;
        return s;
    }
    // Every call advances the engine by a sixtieth of a second before listing, so two calls never
    // show the same moment. The callback stands in for reading picture files: it reports every
    // picture as twice as wide as tall, which only matters where an aspect is preserved.
    DrawList draw() {
        engine.frame(1.0 / 60);
        DrawList list;
        buildDrawList(engine, list, [](const std::string&) { return std::optional<float>(2.0f); });
        return list;
    }
    // A box without a picture yields an empty string and a label yields its text, so these too can
    // be placed in the expected order.
    static std::vector<std::string> sources(const DrawList& l) {
        std::vector<std::string> out;
        for (auto& it : l.items) out.push_back(it.source);
        return out;
    }

    // The engine is constructed from the catalogue, so the catalogue must be declared first; it is
    // then also destroyed last.
    SceneCatalogue catalogue;
    Engine engine{catalogue};
};

TEST_F(SceneDraw, WorldIsDrawnBySortingOrderThenHierarchyAndOnlyWhenActive) {
    makeMainCamera(engine, 5, Color::rgb(0x336699));
    // "parent", "child" and "later" share order 1, so only the hierarchy can separate them: a
    // child follows its parent and comes before the next root.
    Sprite* parent = sprite("parent", {0, 0, 0}, 1);
    sprite("child", {0, 0, 0}, 1, &parent->node());
    sprite("back", {0, 0, 0}, -3);
    sprite("later", {0, 0, 0}, 1);
    // The next three sprites are each hidden by a different switch: the node's active state, the
    // sprite's visible flag and the component's enabled state.
    sprite("off", {0, 0, 0}, 0)->node().setActive(false);
    sprite("unseen", {0, 0, 0}, 0)->visible = false;
    sprite("disabled", {0, 0, 0}, 0)->setEnabled(false);
    Sprite* hiddenParent = sprite("hiddenParent", {0, 0, 0}, 0);
    sprite("underHidden", {0, 0, 0}, 0, &hiddenParent->node());
    // Only the parent is switched off; the child's own state is untouched, yet it must vanish as
    // well.
    hiddenParent->node().setActive(false);
    Node* ground = engine.createNode("ground");
    // Order 0 puts the shape between "back" at -3 and "parent" at 1, so it is the item with the
    // empty source at index 1.
    ground->add<Shape>()->sortingOrder = 0;

    DrawList l = draw();
    EXPECT_EQ(l.background, Color::rgb(0x336699));
    EXPECT_EQ(sources(l), (std::vector<std::string>{"art/back.svg", "", "art/parent.svg", "art/child.svg",
                                                    "art/later.svg"}));
    EXPECT_EQ(l.items[1].kind, DrawKind::Box);
}

// A flat picture in the world is drawn as its projected triangles, among the sprites by its sorting order;
// one wholly off the view, or behind the camera, is not drawn at all.
TEST_F(SceneDraw, WorldQuadsAreDrawnAsProjectedTrianglesInSortingOrder) {
    Camera* cam = makeMainCamera(engine, 5);
    cam->orthographic = false;
    cam->fieldOfView = 60;
    sprite("sheep", {0, 0, 0}, 1);
    Node* ground = engine.createNode("ground");
    auto* q = ground->add<WorldQuad>();
    q->picture = "art/grass.svg";
    q->size = {6, 6};
    q->tiles = {3, 3};
    q->subdivisions = 2;
    Node* away = engine.createNode("away");
    // The camera looks from ten units in front of z = 0, so z = -30 lies behind it.
    away->setLocalPosition({0, 0, -30});
    away->add<WorldQuad>()->picture = "art/behind.svg";

    DrawList l = draw();
    ASSERT_EQ(sources(l), (std::vector<std::string>{"art/grass.svg", "art/sheep.svg"}));
    const DrawItem& g = l.items[0];
    EXPECT_EQ(g.kind, DrawKind::Mesh);
    // Three tiles a side, each cut in two, make 6 x 6 cells; every cell is two triangles of three
    // corners, giving 216 entries.
    EXPECT_EQ(g.mesh.size(), size_t(6 * 6 * 6));
    // One tile of 2 units seen from 10 units away with a 60-degree view: about 1080 / (2 tan 30 * 10) * 2.
    EXPECT_NEAR(g.size.x, 2 * 1080 / (20 * std::tan(30 * kDegToRad)), 30.0f);
    // Order 2 lifts the ground above the sheep's 1, so the two swap places.
    q->sortingOrder = 2;
    EXPECT_EQ(sources(draw()), (std::vector<std::string>{"art/sheep.svg", "art/grass.svg"}));
}

// A ground that runs under the camera is rasterised at the size its repeats are shown at in the view, not at
// the thousands of pixels its unseen near end projects to.
TEST_F(SceneDraw, AGroundRunningUnderTheCameraIsRasterisedAtTheSizeTheViewShows) {
    Camera* cam = makeMainCamera(engine, 5);
    cam->orthographic = false;
    cam->fieldOfView = 60;
    cam->node().setLocalPosition({0, 6, -5});
    cam->node().setLocalEulerAngles({50, 0, 0});
    Node* ground = engine.createNode("ground");
    ground->setLocalEulerAngles({90, 0, 0});
    auto* q = ground->add<WorldQuad>();
    q->picture = "art/grass.svg";
    q->size = {16, 14};
    q->tiles = {12, 10};
    q->subdivisions = 2;

    DrawList l = draw();
    ASSERT_EQ(l.items.size(), 1u);
    const DrawItem& g = l.items[0];
    // The largest repeat in view: at most the view's height across, as a cell's box clipped to the view.
    float widest = 0;
    for (size_t c = 0; c + 6 <= g.mesh.size(); c += 6) {
        float lo = 1e30f, hi = -1e30f;
        for (size_t k = c; k < c + 6; ++k)
            lo = std::min(lo, g.mesh[k].screen.x), hi = std::max(hi, g.mesh[k].screen.x);
        if (hi > 0 && lo < 1920) widest = std::max(widest, std::min(hi, 1920.0f) - std::max(lo, 0.0f));
    }
    EXPECT_GT(g.size.x, 0);
    EXPECT_LE(g.size.x, 2 * widest + 1);
    EXPECT_LT(g.size.x, 960);
}

TEST_F(SceneDraw, WorldPositionsSizesAndTurnsComeThroughTheCamera) {
    Camera* cam = makeMainCamera(engine, 5);  // 1080 px show 10 units: 108 px a unit
    Sprite* a = sprite("a", {2, 1, 0}, 0);
    // At 108 px a unit this comes out as 108 x 54 px, and the position (2, 1) as 216 px right of
    // the centre and 108 px above it.
    a->size = {1, 0.5f};
    a->color = Color::rgb(0xff0000, 0.5f);
    Sprite* b = sprite("b", {0, 0, 0}, 1);
    // The item's size stays positive, 2 x 108 = 216 px; the sign survives only as flipX.
    b->node().setLocalScale({-2, 1, 1});
    b->node().setLocalEulerAngles({0, 0, 30});
    sprite("far", {40, 0, 0}, 2);  // off the view

    DrawList l = draw();
    // The sprite at x = 40 is left out because the view reaches only 960 / 108, about 8.9 units,
    // to either side.
    ASSERT_EQ(l.items.size(), 2u);
    const DrawItem& ia = l.items[0];
    EXPECT_NEAR(ia.centre.x, 960 + 216, 1e-3);
    EXPECT_NEAR(ia.centre.y, 540 + 108, 1e-3);
    EXPECT_NEAR(ia.size.x, 108, 1e-3);
    EXPECT_NEAR(ia.size.y, 54, 1e-3);
    EXPECT_EQ(ia.color, Color::rgb(0xff0000, 0.5f));
    const DrawItem& ib = l.items[1];
    EXPECT_NEAR(ib.size.x, 216, 1e-3);
    EXPECT_TRUE(ib.flipX);  // a negative scale mirrors the picture
    EXPECT_NEAR(ib.angle, 30, 1e-3);

    // A perspective camera 10 units away with a 60 degree view sees 2 * 10 * tan(30) units over 1080 px.
    cam->orthographic = false;
    cam->fieldOfView = 60;
    l = draw();
    ASSERT_FALSE(l.items.empty());
    // About 93.5 px a unit, so the one-unit sprite shrinks from 108 px and its centre moves in to
    // about 187 px from the middle.
    const float ppu = 1080 / (20 * std::tan(30 * kDegToRad));
    EXPECT_NEAR(l.items[0].size.x, ppu, 1e-2);
    EXPECT_NEAR(l.items[0].centre.x, 960 + 2 * ppu, 1e-2);
}

TEST_F(SceneDraw, ParticlesAreDrawnAtTheirOwnSizeAndColourInTheirSortingOrder) {
    makeMainCamera(engine, 5);
    sprite("ground", {0, 0, 0}, 50);
    ParticleSettings burst;
    burst.count = 3;
    // With no speed, a constant size and colour and a ten-second life, the particles are still at
    // the emitter and unchanged after the frame, so exact values can be checked.
    burst.speedMin = burst.speedMax = 0;
    burst.sizeStart = burst.sizeEnd = 0.5f;
    burst.colorStart = burst.colorEnd = Color::rgb(0xffcc00);
    burst.lifetimeMin = burst.lifetimeMax = 10;
    burst.sortingOrder = 51;
    Node* fx = engine.createNode("Splash");
    fx->setLocalPosition({-1, 0, 0});
    fx->add<ParticleEffect>(burst);
    ParticleSettings stars = burst;
    // The same order as the burst but created later, so the star comes last. Having a picture
    // makes it a Picture item, where the plain particles are ellipses.
    stars.count = 1;
    stars.picture = "art/star.svg";
    engine.createNode("Stars")->add<ParticleEffect>(stars);

    DrawList l = draw();
    ASSERT_EQ(l.items.size(), 5u);
    EXPECT_EQ(l.items[0].source, "art/ground.svg");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(l.items[i].kind, DrawKind::Ellipse);
        EXPECT_NEAR(l.items[i].centre.x, 960 - 108, 1e-3);
        EXPECT_NEAR(l.items[i].size.x, 54, 1e-3);
        EXPECT_EQ(l.items[i].color, Color::rgb(0xffcc00));
    }
    EXPECT_EQ(l.items[4].kind, DrawKind::Picture);
    EXPECT_EQ(l.items[4].source, "art/star.svg");

    // This takes away the three ellipses and leaves the ground and the star.
    fx->setActive(false);
    EXPECT_EQ(draw().items.size(), 2u);
}

TEST_F(SceneDraw, CanvasesComeAfterTheWorldInTheirSortingOrder) {
    makeMainCamera(engine, 5);
    sprite("world", {0, 0, 0}, 100);
    // The canvas with the higher order is made first, so creation order alone would give the wrong
    // result. The world sprite's order of 100 does not lift it above either canvas.
    Node* top = ui::makeCanvas(engine, "Top", 2);
    top->add<ui::Group>()->alpha = 0.5f;
    ui::Image* topImage = ui::makeImage(engine, top, "TopImage", ui::at(100, 0, 200, 100), "art/top.svg");
    topImage->fillMethod = ui::FillMethod::Radial360;
    // For a radial fill the origin is a plain number; 2 must arrive in the draw item as
    // FillOrigin::Top.
    topImage->fillOrigin = 2;
    topImage->fillAmount = 0.25f;
    topImage->fillClockwise = false;
    Node* below = ui::makeCanvas(engine, "Below", 1);
    // Without a picture the image becomes a coloured box, and fill() stretches it over the whole
    // 1920 px canvas.
    ui::makeImage(engine, below, "Plain", ui::fill(), "", Color::rgb(0x00ff00));
    ui::Label* label = ui::makeLabel(engine, below, "Caption", ui::at(0, 0, 400, 100), "3 x 4", 60);
    label->alignment = ui::TextAlign::TopLeft;
    label->bold = true;
    ui::Image* keep = ui::makeImage(engine, below, "Wide", ui::at(0, 0, 400, 100), "art/wide.svg");
    keep->preserveAspect = true;

    DrawList l = draw();
    EXPECT_EQ(sources(l),
              (std::vector<std::string>{"art/world.svg", "", "3 x 4", "art/wide.svg", "art/top.svg"}));
    ASSERT_EQ(l.items.size(), 5u);
    EXPECT_EQ(l.items[1].kind, DrawKind::Box);
    EXPECT_NEAR(l.items[1].size.x, 1920, 1e-3);

    const DrawItem& text = l.items[2];
    EXPECT_EQ(text.kind, DrawKind::Text);
    EXPECT_NEAR(text.fontSize, 60, 1e-3);  // reference pixels at the reference resolution
    EXPECT_TRUE(text.bold);
    // Alignment is given as signs, with y upwards: -1 is left and 1 is top.
    EXPECT_EQ(text.alignX, -1);
    EXPECT_EQ(text.alignY, 1);

    // The picture is twice as wide as tall: it fits the box's height.
    EXPECT_NEAR(l.items[3].size.x, 200, 1e-3);
    EXPECT_NEAR(l.items[3].size.y, 100, 1e-3);

    const DrawItem& filled = l.items[4];
    // The offset of 100 is measured from the middle of the canvas: 960 + 100.
    EXPECT_NEAR(filled.centre.x, 1060, 1e-3);
    EXPECT_NEAR(filled.color.a, 0.5f, 1e-6);  // the group's opacity
    EXPECT_EQ(filled.fill, FillKind::Radial);
    EXPECT_EQ(filled.fillOrigin, FillOrigin::Top);
    EXPECT_FLOAT_EQ(filled.fillAmount, 0.25f);
    EXPECT_FALSE(filled.clockwise);

    // An identical scene gives an identical list, which is how unchanged frames are skipped; any change
    // shows.
    EXPECT_EQ(draw(), l);
    topImage->fillAmount = 0.3f;
    EXPECT_NE(draw(), l);
    // The box, the label and the wide picture go with their canvas, leaving the world sprite and
    // the top image.
    below->setActive(false);
    EXPECT_EQ(draw().items.size(), 2u);
}

TEST_F(SceneDraw, AnImageWithABorderIsAPlateOnlyWhileItIsUprightAndWhole) {
    Node* canvas = ui::makeCanvas(engine, "Hud", 1);
    ui::Image* plate = ui::makeImage(engine, canvas, "Plate", ui::at(0, 0, 700, 80), "art/plate.svg");
    plate->border = {62, 78, 62, 62};
    DrawList l = draw();
    ASSERT_EQ(l.items.size(), 1u);
    EXPECT_EQ(l.items[0].border, plate->border);
    EXPECT_TRUE(isPlate(l.items[0]));
    plate->border.top = 40;
    EXPECT_NE(draw(), l);  // a new border is drawn anew

    // Turned, mirrored or partly filled, it is drawn as one picture.
    DrawItem turned = l.items[0], flipped = l.items[0], filled = l.items[0], plain = l.items[0];
    turned.angle = 10;
    flipped.flipX = true;
    filled.fill = FillKind::Horizontal;
    filled.fillAmount = 0.5f;
    plain.border = {};
    for (const DrawItem* it : {&turned, &flipped, &filled, &plain}) EXPECT_FALSE(isPlate(*it));
}

}  // namespace
}  // namespace eng::window
