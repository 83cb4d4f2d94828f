/*
 * Builds the game's home screen: a camera, a canvas with the background, title and pictures, and
 * three buttons that call a HoneController by operation name. The controller is created ahead of
 * the buttons because each of them needs it as its target.
 */
#include "games/placevalue/hone_controller.h"
#include "games/placevalue/scenes/assets.h"
#include "games/placevalue/scenes/parts.h"
#include "games/placevalue/scenes/scenes.h"
#include "platform/kit/look.h"
#include "platform/kit/music.h"
#include "platform/kit/parts.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace placevalue {

using parts::px;

void buildHomeScene(eng::Engine& e) {
    eng::makeMainCamera(e, 5, eng::Color::rgb(0x5BC0F8));
    eng::Node* canvas = eng::ui::makeCanvas(e, "Canvas");
    auto* home = e.createNode("HomeController")->add<HoneController>();

    parts::picture(e, canvas, "Background", eng::ui::fill(), kArt + "background.svg");
    auto* banner =
        parts::picture(e, canvas, "Banner", px(960, 900, 1000, 240), eng::kit::art("title_banner"));
    // Placed relative to the banner, so it moves along with it: 36 above the banner's middle at
    // 900 puts the title at 936.
    parts::label(e, &banner->node(), "Title", eng::ui::at(0, 36, 720, 120), "Honey Pot", 88, parts::kWhite)
        ->bold = true;
    parts::label(e, canvas, "Subtitle", px(960, 670, 1100, 70),
                 "Build the number with ones, tens and hundreds!", 46)
        ->bold = true;

    parts::picture(e, canvas, "Bear", px(560, 330, 400, 400), kArt + "bear.svg");
    parts::picture(e, canvas, "Pot", px(820, 260, 260, 260), kArt + "pot_full.svg");
    parts::picture(e, canvas, "Jars", px(1020, 230, 120, 120), parts::jarPicture(2));

    auto* play = eng::kit::playButton(e, canvas, "PlayButton", px(1400, 420, 260, 260));
    // The play button is made without a call, unlike the two below, so its action is attached
    // here.
    play->onClickCall(*home, "PlayBut");
    parts::plateButton(e, canvas, "HowToPlayButton", px(1400, 200, 420, 132), "How to play", 56,
                       {home, "HowToPlayBut"});
    // Anchored to the top left corner, 40 in from each edge, so it keeps to the corner whatever
    // the canvas size.
    eng::kit::roundButton(e, canvas, "ExitButton", eng::ui::anchoredAt({0, 1}, {40, -40}, {150, 150}),
                          {.icon = "home", .call = {home, "ExitBut"}});

    eng::kit::music(e, "GameMusic", {.folder = kSounds});
}

}  // namespace placevalue
