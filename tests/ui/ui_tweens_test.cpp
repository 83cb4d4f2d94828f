/*
 * Runs tweens on UI and camera values through whole engine frames, checking their course at half
 * time, their exact ends, and that a tween outliving its component does no harm.
 */
#include "platform/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "platform/render/camera_tweens.h"
#include "platform/ui/group.h"
#include "tests/ui/ui_fixture.h"

namespace {

class UiTweens : public uitest::UiFixture {
protected:
    // Adding a half rounds to the nearest frame, so a product just under a whole number doesn't
    // lose one; 0.25 seconds gives 15 frames.
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) frame();
    }
};

TEST_F(UiTweens, ValuesEaseToTheirEndsInGameTime) {
    eng::ui::Image* bar = eng::ui::makeImage(engine, canvas, "Bar", eng::ui::at(0, 0, 100, 10), "");
    bar->fillAmount = 0;
    auto* group = canvas->add<eng::ui::Group>();
    eng::ui::tweenFill(engine.tweens(), *bar, 1, 1.0);
    eng::ui::tweenColor(engine.tweens(), *bar, eng::Color{0, 0, 0, 1}, 1.0);
    eng::ui::tweenAlpha(engine.tweens(), *group, 0, 1.0);
    eng::tweenViewSize(engine.tweens(), *camera, 7, 1.0);

    run(0.5);  // out-quad: three quarters of the way at half time
    // At half time the easing gives 1 - 0.5 * 0.5 = 0.75. Falling values have a quarter left, and
    // the view size goes from 5 to 5 + 2 * 0.75 = 6.5.
    EXPECT_NEAR(bar->fillAmount, 0.75f, 1e-3f);
    EXPECT_NEAR(bar->color.r, 0.25f, 1e-3f);
    EXPECT_NEAR(group->alpha, 0.25f, 1e-3f);
    EXPECT_NEAR(camera->viewSize, 6.5f, 1e-3f);
    run(0.5);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    EXPECT_FLOAT_EQ(camera->viewSize, 7);
}

TEST_F(UiTweens, ComponentRemovedMidwayIsLeftAlone) {
    eng::ui::Image* bar = eng::ui::makeImage(engine, canvas, "Bar", eng::ui::at(0, 0, 100, 10), "");
    eng::ui::tweenFill(engine.tweens(), *bar, 0, 1.0);
    run(0.25);
    engine.destroy(bar);
    run(1.0);  // the node lives on; the tween must not write into the freed image
    EXPECT_NE(engine.find("Bar"), nullptr);
    EXPECT_EQ(engine.find("Bar")->get<eng::ui::Image>(), nullptr);
}

}  // namespace
