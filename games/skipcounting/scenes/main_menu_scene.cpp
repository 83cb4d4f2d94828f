/*
 * Builds the menu: a canvas of pictures and texts, a scene loader that the buttons call, and
 * music. The loader is made before the buttons because they bind to it, and pictures added later
 * lie over earlier ones, so the background comes first.
 */
#include "games/skipcounting/load_scene_script.h"
#include "games/skipcounting/rotation_script.h"
#include "games/skipcounting/scenes/assets.h"
#include "games/skipcounting/scenes/parts.h"
#include "games/skipcounting/scenes/scenes.h"
#include "platform/kit/look.h"
#include "platform/kit/music.h"
#include "platform/kit/parts.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace skipcounting {

namespace kit = eng::kit;
namespace ui = eng::ui;
using parts::px;

void buildMainMenuScene(eng::Engine& e) {
    eng::makeMainCamera(e, 5, kit::kTeal);
    eng::Node* canvas = ui::makeCanvas(e, "Canvas");
    auto* loader = e.createNode("SceneLoader")->add<LoadSceneScript>();

    parts::picture(e, canvas, "Background", ui::fill(), kArt + "menu_background.svg");
    auto* banner = parts::picture(e, canvas, "Banner", px(960, 900, 1000, 240), kit::art("title_banner"));
    kit::label(e, &banner->node(), "Title", ui::at(0, 36, 720, 120), "Frog Hop",
               {.size = 92, .color = kit::kWhite});
    kit::label(e, canvas, "Subtitle", px(960, 720, 1300, 70), "Count in equal jumps along the number line!",
               {.size = 50});

    // The lily flower turns slowly on its pad beside the frog.
    auto* flower = parts::picture(e, canvas, "Flower", px(1560, 330, 260, 260), kArt + "flower.svg");
    // At 25 degrees a second a full turn takes 14.4 seconds.
    flower->node().add<RotationScript>()->speed = 25;
    parts::picture(e, canvas, "Frog", px(520, 330, 300, 300), kArt + "frog.svg");
    // Turned 60 degrees clockwise from upright, the snake points up and to the right, roughly at
    // the frog.
    parts::picture(e, canvas, "Snake", px(300, 160, 220, 220), kArt + "snake.svg")
        ->node()
        .setLocalEulerAngles({0, 0, -60});

    kit::playButton(e, canvas, "PlayButton", px(960, 380, 280, 280))->onClickCall(*loader, "LoadScene", 1);
    // The corner buttons are anchored to the top corners rather than placed with px(), which
    // counts from the bottom left, so they keep their 40 pixel margins if the canvas changes
    // shape.
    kit::roundButton(e, canvas, "HomeButton", ui::anchoredAt({0, 1}, {40, -40}, {150, 150}), {.icon = "home"})
        ->onClickCall(*loader, "LoadScene", 0);
    kit::roundButton(e, canvas, "WebButton", ui::anchoredAt({1, 1}, {-40, -40}, {150, 150}), {.icon = "web"})
        ->onClickCall(*loader, "DorlunSite");

    kit::music(e, "GameMusic", {.folder = kSounds});
}

}  // namespace skipcounting
