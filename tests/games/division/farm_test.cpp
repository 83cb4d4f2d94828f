// Sheep and farms: penning on a free slot, the full farm, sending a sheep back with a tap and the
// half-second before it can be dragged again, and what a farm ignores.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/division/scenes/field.h"
#include "games/division/upright.h"
#include "platform/physics3d/body3d.h"
#include "platform/physics3d/collider3d.h"
#include "tests/games/division/division_app.h"

namespace division::test {
namespace {

FencePositions* farm(DivisionApp& app, int k) {
    eng::Node* n = app.node("tag:F" + std::to_string(k));
    return n ? n->get<FencePositions>() : nullptr;
}

TEST(DivisionContent, EveryFarmHasRoomForTheLargestShare) {
    // The largest share n / m the draw allows, for 2 to 6 farms.
    const int largest[] = {9, 9, 7, 6, 5};
    for (int m = 2; m <= 6; ++m) {
        SCOPED_TRACE(m);
        DivisionApp app;
        ASSERT_TRUE(app.play(m, std::min(9 * m, 30)));
        for (int k = 1; k <= m; ++k) {
            FencePositions* f = farm(app, k);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->sizeLeft(), largest[m - 2]);
            EXPECT_GE(f->sizeLeft(), std::min(9 * m, 30) / m);
            EXPECT_FALSE(f->Full->activeSelf());
            // Every slot lies inside the farm's area, apart from the others.
            auto* area = f->node().get<eng::BoxCollider3D>();
            ASSERT_TRUE(area && area->isTrigger());
            for (auto& slot : f->positions) {
                const eng::Vec3 d = slot->position() - f->node().position();
                EXPECT_LT(std::fabs(d.x), area->size().x / 2 - 0.05f);
                EXPECT_LT(std::fabs(d.z), area->size().z / 2 - 0.05f);
                for (auto& other : f->positions) {
                    if (other.get() != slot.get()) {
                        EXPECT_GT((other->position() - slot->position()).length(), 0.12f);
                    }
                }
            }
        }
        // The farms stand side by side, in sight, apart from one another and from the rows.
        for (int k = 1; k < m; ++k)
            EXPECT_LT(farm(app, k)->node().position().x, farm(app, k + 1)->node().position().x);
        EXPECT_GT(app.screenOf(farm(app, 1)->node().position()).x, 40);
        EXPECT_LT(app.screenOf(farm(app, m)->node().position()).x, 1880);
    }
}

TEST(DivisionFarms, ASheepDraggedInIsPennedOnAFreeSlotAndTaggedForTheFarm) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 5));
    eng::Node* sheep = app.node("tag:Sheep");
    const eng::Quat turned = sheep->rotation();
    app.engine().random().rig({4});  // the fifth free slot
    eng::Node* slot = farm(app, 2)->positions[4].get();
    ASSERT_TRUE(app.pen(2));
    EXPECT_EQ(sheep->tag(), "SheepEntered2");
    EXPECT_NEAR((sheep->position() - slot->position()).length(), 0, 1e-4f);
    EXPECT_EQ(farm(app, 2)->sizeLeft(), 8);
    EXPECT_EQ(farm(app, 2)->pos.get(), slot);
    EXPECT_TRUE(std::none_of(farm(app, 2)->positions.begin(), farm(app, 2)->positions.end(),
                             [&](auto& p) { return p.get() == slot; }));
    EXPECT_TRUE(sheep->get<DragSheep>()->entered);
    EXPECT_TRUE(sheep->get<SheepBack>()->enabled);
    EXPECT_EQ(sheep->get<SheepBack>()->fencePos.get(), slot);
    // Turned a quarter more, so it faces the camera now.
    const eng::Vec3 was = turned.rotate({0, 0, 1}), now = sheep->rotation().rotate({0, 0, 1});
    EXPECT_NEAR(was.x * now.x + was.z * now.z, 0, 1e-3f);
    EXPECT_EQ(sheep->get<Upright>()->picture->picture, field::kArt + "sheep_front.svg");
    EXPECT_EQ(app.text("@LevelManger.sheepLeft"), "Sheep Left: 4");
}

TEST(DivisionFarms, AFullFarmShowsItsSignAndLeavesTheSheepOutside) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 12));
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(app.pen(1));
    EXPECT_EQ(farm(app, 1)->sizeLeft(), 0);
    app.newLogLines();
    eng::Node* tenth = app.node("tag:Sheep");
    ASSERT_TRUE(app.pen(1));
    EXPECT_EQ(app.newLogLines(), std::vector<std::string>{"Farm Full"});
    EXPECT_TRUE(farm(app, 1)->Full->activeSelf());
    EXPECT_EQ(tenth->tag(), "Sheep");
    EXPECT_FALSE(tenth->get<DragSheep>()->entered);
    EXPECT_EQ(app.tagged("SheepEntered1"), 9);
    EXPECT_EQ(app.text("@LevelManger.sheepLeft"), "Sheep Left: 3");
    // Moved out of the area (the penned sheep around it would take a press meant for it), the sign goes.
    tenth->get<eng::Body3D>()->movePosition({0, 0, -3.3f});
    app.frames(2);
    EXPECT_FALSE(farm(app, 1)->Full->activeSelf());
    // Into the other farm, which has room.
    ASSERT_TRUE(app.pen(2));
    EXPECT_EQ(app.tagged("SheepEntered2"), 1);
}

TEST(DivisionFarms, ATapSendsAPennedSheepBackAndItWaitsHalfASecond) {
    DivisionApp app;
    ASSERT_TRUE(app.play(3, 6));
    eng::Node* sheep = app.node("tag:Sheep");
    const eng::Vec3 home = sheep->position();
    ASSERT_TRUE(app.pen(3));
    eng::Node* slot = sheep->get<SheepBack>()->fencePos.get();
    EXPECT_EQ(farm(app, 3)->sizeLeft(), 8);

    app.soundsStarted();
    ASSERT_TRUE(app.tap("tag:SheepEntered3"));
    EXPECT_EQ(app.soundsStarted(), (std::vector<std::string>{"bleat", "bleat"}));
    EXPECT_EQ(sheep->tag(), "Sheep");
    EXPECT_NEAR((sheep->position() - home).length(), 0, 1e-4f);
    EXPECT_EQ(sheep->get<SheepBack>()->ta, "SheepEntered3");
    EXPECT_EQ(sheep->get<SheepBack>()->ta2, "F3");
    EXPECT_FALSE(sheep->get<SheepBack>()->enabled);
    // The slot is free again, at the end of the farm's list, and only in its own farm.
    EXPECT_EQ(farm(app, 3)->sizeLeft(), 9);
    EXPECT_EQ(farm(app, 3)->positions.back().get(), slot);
    EXPECT_EQ(farm(app, 1)->sizeLeft(), 9);
    EXPECT_EQ(app.text("@LevelManger.sheepLeft"), "Sheep Left: 6");
    EXPECT_EQ(sheep->get<Upright>()->picture->picture, field::kArt + "sheep_side.svg");

    // Within half a second it stays put when dragged; after it, it follows.
    EXPECT_TRUE(sheep->get<DragSheep>()->entered);
    ASSERT_TRUE(app.dragTo("tag:Sheep", app.screenOf(home + eng::Vec3{0.5f, 0, 0.2f})));
    EXPECT_NEAR((sheep->position() - home).length(), 0, 1e-4f);
    app.wait(0.35);
    EXPECT_FALSE(sheep->get<DragSheep>()->entered);
    ASSERT_TRUE(app.pen(3));
    EXPECT_EQ(sheep->tag(), "SheepEntered3");

    // A tap on a sheep in the rows only bleats.
    eng::Node* other = app.node("tag:Sheep");
    const eng::Vec3 at = other->position();
    app.soundsStarted();
    ASSERT_TRUE(app.tap("tag:Sheep"));
    EXPECT_EQ(app.soundsStarted(), std::vector<std::string>{"bleat"});
    EXPECT_NEAR((other->position() - at).length(), 0, 1e-4f);
}

// A farm reacts to a loose sheep only: not to a sheep another farm holds, nor to anything else in its area.
TEST(DivisionFarms, AFarmTakesOnlyLooseSheep) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 4));
    ASSERT_TRUE(app.pen(1));
    eng::Node* penned = app.node("tag:SheepEntered1");
    // Something that is not a sheep walks in.
    eng::Node* stone = app.engine().createNode("Stone");
    stone->add<eng::BoxCollider3D>(eng::Vec3{0.1f, 0.1f, 0.1f});
    stone->setPosition(farm(app, 2)->node().position());
    app.frames(3);
    EXPECT_EQ(farm(app, 2)->sizeLeft(), 9);
    EXPECT_EQ(stone->tag(), "Untagged");
    // The penned sheep, put across the other farm's area, stays the first farm's.
    penned->setPosition(farm(app, 2)->node().position());
    app.frames(3);
    EXPECT_EQ(penned->tag(), "SheepEntered1");
    EXPECT_EQ(farm(app, 2)->sizeLeft(), 9);
    EXPECT_EQ(farm(app, 1)->sizeLeft(), 8);
}

// A sheep dragged past the edge of the field stays on it, in sight.
TEST(DivisionFarms, ADraggedSheepStaysOnTheVisibleField) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 4));
    eng::Node* sheep = app.node("tag:Sheep");
    for (eng::Vec2 corner :
         {eng::Vec2{2, 2}, eng::Vec2{1918, 2}, eng::Vec2{2, 1000}, eng::Vec2{1918, 1000}}) {
        ASSERT_TRUE(app.dragTo("tag:Sheep", corner));
        app.frames(2);
        const eng::Vec2 seen = app.screenOf(sheep->position());
        EXPECT_GE(seen.x, InSight::kLeft - 1);
        EXPECT_LE(seen.x, InSight::kRight + 1);
        EXPECT_GE(seen.y, InSight::kBottom - 1);
        EXPECT_LE(seen.y, InSight::kTop + 1);
        if (sheep->tag() != "Sheep") break;  // caught by a farm on the way
    }
}

// The drag keeps the sheep under the pointer: where the press took it, it stays as the pointer moves.
TEST(DivisionFarms, TheDragKeepsTheSheepUnderThePointer) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 4));
    eng::Node* sheep = app.node("tag:Sheep");
    const eng::Vec3 feet = sheep->position();
    ASSERT_TRUE(app.pressAt(app.screenOf(feet)));
    const eng::Vec3 target = feet + eng::Vec3{0.9f, 0, 0.3f};
    ASSERT_TRUE(app.moveAt(app.screenOf(target)));
    app.frames(2);
    EXPECT_NEAR((sheep->position() - target).length(), 0, 0.01f);
    app.release();
}

}  // namespace
}  // namespace division::test
