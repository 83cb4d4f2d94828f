/*
 * Steps an AnimationPlayer frame by frame and compares its picture index, or its node's pose, with
 * what the elapsed game time calls for. The fixture's player() makes a node with a Sprite and a
 * player, and most tests give it the shared four-picture clip. Since that clip is held by
 * reference, a test can change its frame rate while it plays.
 */
#include "platform/anim/animation_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "tests/audio/audio_fixture.h"

namespace eng::test {
namespace {

class AnimPlayer : public AudioFixture {
protected:
    // Points sprite at the newest node's Sprite, so a test that calls this twice loses sight of
    // the first. The clip comes in by value, so moving it on leaves the fixture's own reference
    // intact.
    AnimationPlayer* player(AnimClipRef clip, bool automatically = true) {
        Node* n = engine.createNode("Swing");
        sprite = n->add<Sprite>();
        return n->add<AnimationPlayer>(std::move(clip), automatically);
    }
    AnimClipRef fourPictures = makePictureClip("walk", 10, {"a", "b", "c", "d"});
    Sprite* sprite = nullptr;
};

TEST_F(AnimPlayer, FramePaceFollowsTheFrameRate) {
    AnimationPlayer* p = player(fourPictures);
    struct Step {
        int frames;
        float rate;  // set before the frames run
        int index;
    };
    // 10 fps: a new picture every 6 frames of 1/60 s, exactly on the 6th; 50 fps: five in 6 frames.
    const std::vector<Step> steps = {{1, 10, 0}, {4, 10, 0}, {1, 10, 1}, {6, 10, 2},  {12, 10, 0},
                                     {3, 10, 0}, {3, 50, 3}, {6, 50, 0}, {12, 50, 2}, {6, 10, 3}};
    int run = 0;
    // Progress carries over a change of rate. 27 frames at 10 fps make 4.5 pictures and 3 frames
    // at 50 fps add 2.5, giving 7, which wraps to index 3. Reworking the whole 0.5 s at 50 fps
    // would give 25, index 1.
    for (const Step& s : steps) {
        fourPictures->frameRate = s.rate;
        frames(s.frames);
        run += s.frames;
        SCOPED_TRACE("after " + std::to_string(run) + " frames");
        EXPECT_EQ(p->frame(), s.index);
        EXPECT_EQ(sprite->picture, fourPictures->pictures[size_t(s.index)]);
    }
}

TEST_F(AnimPlayer, RunsInGameTime) {
    AnimationPlayer* p = player(fourPictures);
    frames(1);
    engine.time().setScale(0);
    // A whole second of real frames adds nothing at scale 0, so the index stays where the first
    // frame left it.
    frames(60);
    EXPECT_EQ(p->frame(), 0);
    engine.time().setScale(0.5f);
    frames(12);  // 0.1 s of game time
    EXPECT_EQ(p->frame(), 1);
}

TEST_F(AnimPlayer, StopAndDisableHoldTheFrame) {
    AnimationPlayer* p = player(fourPictures, false);
    frames(30);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(sprite->picture, "");

    ASSERT_TRUE(engine.run(p->node(), "Play"));
    EXPECT_EQ(sprite->picture, "a");
    frames(6);
    p->setEnabled(false);
    frames(30);
    EXPECT_EQ(sprite->picture, "b");
    // Enabling again carries on from "b" rather than starting over: 6 more frames bring "c", and
    // the 30 disabled frames count for nothing.
    p->setEnabled(true);
    frames(6);
    EXPECT_EQ(sprite->picture, "c");
    engine.run(p->node(), "Stop");
    frames(30);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(sprite->picture, "c");
}

TEST_F(AnimPlayer, SampledClipEndsOnItsLastPose) {
    // The clip lasts one second and doesn't repeat. Halfway, after 30 frames, the angle is 90 *
    // 0.5 = 45.
    auto swing = makeSampledClip(
        "swing", 20, 20,
        [](Node& n, float t) {
            n.setLocalEulerAngles({0, 0, 90 * t});
        },
        false);
    AnimationPlayer* p = player(swing);
    frames(30);
    EXPECT_NEAR(p->node().localEulerAngles().z, 45, 1e-3);
    frames(30);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_NEAR(p->node().localEulerAngles().z, 90, 1e-3);
    // A finished player no longer writes the pose, so the angle set here must survive the next 10
    // frames.
    p->node().setLocalEulerAngles({});
    frames(10);
    EXPECT_EQ(p->node().localEulerAngles().z, 0);
}

TEST_F(AnimPlayer, CopiesShareTheClipAndStartAfresh) {
    Node* tmpl = engine.createTemplate("Character");
    tmpl->add<Sprite>();
    tmpl->add<AnimationPlayer>(fourPictures);
    frames(12);
    Node* copy = engine.instantiate(*tmpl);
    frames(1);
    auto* p = copy->get<AnimationPlayer>();
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->frame(), 0);
    fourPictures->frameRate = 60;  // raised on the template's clip, felt by the copy
    // At 60 fps each frame moves one picture on, so two frames lead from index 0 to 2.
    frames(2);
    EXPECT_EQ(p->frame(), 2);
    EXPECT_EQ(copy->get<Sprite>()->picture, "c");
}

TEST_F(AnimPlayer, PlaysNamedClipsOnImagesToo) {
    Node* n = engine.createNode("Star");
    auto* image = n->add<ui::Image>();
    auto* p = n->add<AnimationPlayer>(fourPictures, false);
    p->clips.push_back(makePictureClip("twinkle", 10, {"on", "off"}));
    p->play("twinkle");
    EXPECT_EQ(image->picture, "on");
    EXPECT_TRUE(p->isPlaying("twinkle"));
    // An unknown name costs one log line and leaves the current clip playing.
    p->play("tumble");
    EXPECT_EQ(engine.log().lines(), std::vector<std::string>{"Animation clip 'tumble' not found on 'Star'"});
    EXPECT_TRUE(p->isPlaying("twinkle"));
}

}  // namespace
}  // namespace eng::test
