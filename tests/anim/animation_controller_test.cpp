/*
 * Drives an AnimationController through bool parameters and reads the outcome from the Sprite on
 * the same node. The fixture builds the node "Bear" with both components and runs one frame, so a
 * test body starts with the idle clip showing. Tests then flip parameters and often read the
 * picture with no frame in between, because a change of clip shows at once.
 */
#include "platform/anim/animation_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "tests/audio/audio_fixture.h"

namespace eng::test {
namespace {

class AnimController : public AudioFixture {
protected:
    // The clip members below are initialised before this body runs, so idle, walk and dance can be
    // handed over here.
    AnimController() {
        Node* bear = engine.createNode("Bear");
        sprite = bear->add<Sprite>();
        animator = bear->add<AnimationController>(idle);
        // "cheer" is added ahead of "bearmove", so dance is chosen when both are true. With
        // neither true the controller falls back to idle.
        animator->addBool("bearmove").addBool("cheer").when("cheer", dance).when("bearmove", walk);
        frames(1);
    }
    AnimClipRef idle = makePictureClip("idle", 4, {"idle0", "idle1"});
    AnimClipRef walk = makePictureClip("walk", 8, {"walk0", "walk1", "walk2", "walk3"});
    AnimClipRef dance = makePictureClip("dance", 8, {"dance0", "dance1"});
    Sprite* sprite = nullptr;
    AnimationController* animator = nullptr;
};

TEST_F(AnimController, BoolParametersChooseTheClip) {
    EXPECT_EQ(sprite->picture, "idle0");
    animator->setBool("bearmove", true);
    EXPECT_TRUE(animator->getBool("bearmove"));
    EXPECT_EQ(animator->chosen(), walk);
    EXPECT_EQ(sprite->picture, "walk0");
    // 0.25 s at 8 pictures a second is 2 pictures on from walk0.
    frames(15);  // 0.25 s at 8 fps
    EXPECT_EQ(sprite->picture, "walk2");
    animator->setBool("bearmove", true);  // still walking: no restart
    frames(1);
    // 16 frames make 2.13 pictures, so walk2 still shows; a restart would have shown walk0.
    EXPECT_EQ(sprite->picture, "walk2");

    animator->setBool("cheer", true);  // the earlier rule wins
    EXPECT_EQ(sprite->picture, "dance0");
    animator->setBool("cheer", false);
    EXPECT_EQ(sprite->picture, "walk0");
    animator->setBool("bearmove", false);
    EXPECT_EQ(sprite->picture, "idle0");
    EXPECT_FALSE(animator->getBool("bearmove"));
    EXPECT_TRUE(engine.log().lines().empty());
}

TEST_F(AnimController, UnknownParametersAreReported) {
    animator->setBool("bearmoves", true);
    EXPECT_FALSE(animator->getBool("bearmoves"));
    // One line comes from setBool and the other from getBool.
    EXPECT_EQ(engine.log().lines(),
              (std::vector<std::string>{"Animation parameter 'bearmoves' does not exist on 'Bear'",
                                        "Animation parameter 'bearmoves' does not exist on 'Bear'"}));
    EXPECT_EQ(sprite->picture, "idle0");
}

TEST_F(AnimController, ACopyKeepsItsParametersAndRules) {
    animator->setBool("bearmove", true);
    Node* copy = engine.instantiate(animator->node());
    frames(1);
    auto* c = copy->get<AnimationController>();
    EXPECT_TRUE(c->getBool("bearmove"));
    EXPECT_EQ(copy->get<Sprite>()->picture, "walk0");
    // Parameter values belong to one controller, so clearing the copy's leaves the original
    // walking.
    c->setBool("bearmove", false);
    EXPECT_EQ(copy->get<Sprite>()->picture, "idle0");
    EXPECT_TRUE(animator->getBool("bearmove"));
}

}  // namespace
}  // namespace eng::test
