// The scene's promise: whatever angle the swing shows when the child presses, the flight ends in a box.

#include <gtest/gtest.h>

#include <set>

#include "games/multiplication/scenes/play_layout.h"
#include "platform/anim/animation_player.h"
#include "platform/core/engine.h"
#include "tests/games/multiplication/mul_app.h"

namespace multiplication::test {
namespace {

TEST(MulLayout, EveryAngleOfTheSwingLandsInABox) {
    // The angles the swing itself shows, sampled finely over one whole swing.
    constexpr int kSteps = 120;
    std::set<int> placesHit;
    for (int step = 0; step < kSteps; ++step) {
        MulApp app;
        ASSERT_TRUE(app.play());
        eng::Node* c = app.character();
        auto* anim = c->get<eng::AnimationPlayer>();
        anim->clip->sample(*c, float(step) / kSteps);
        float angle = c->eulerAngles().z;
        app.launchAt(angle);
        double flight = app.flyUntilLanded(3);
        ASSERT_GT(flight, 0) << "no landing within 3 s at " << angle << " degrees";

        // It ends its jump on the landing spot of one of the three boxes.
        app.wait(0.5);
        int landedIn = -1;
        for (int place = 0; place < 3; ++place) {
            eng::Node* spot = app.controller()->currentOptions[size_t(place)]->child(0);
            if (eng::distance(c->position(), spot->position()) < 0.5f) landedIn = place;
        }
        ASSERT_GE(landedIn, 0) << "at " << angle << " degrees it came down outside every box";
        EXPECT_EQ(app.scoreManager()->score + app.scoreManager()->wrongCount, 1);
        placesHit.insert(landedIn);
    }
    EXPECT_EQ(placesHit.size(), 3u) << "the swing reaches every box";
}

TEST(MulLayout, TheSwingStaysBetweenItsTwoEnds) {
    MulApp app;
    ASSERT_TRUE(app.play());
    eng::Node* c = app.character();
    float low = 360, high = -360;
    for (int f = 0; f < 150; ++f) {
        app.frames(1);
        float a = eng::wrapDegrees(c->eulerAngles().z);
        low = std::min(low, a);
        high = std::max(high, a);
    }
    EXPECT_NEAR(low, layout::kSwingLow, 1);
    EXPECT_NEAR(high, layout::kSwingHigh, 1);
}

}  // namespace
}  // namespace multiplication::test
