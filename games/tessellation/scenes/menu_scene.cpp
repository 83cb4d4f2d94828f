/*
 * Builds the menu scene: music, background, title, high score, the play and how-to-play buttons, a
 * looping video and a row of buttons along the top. Two scripts answer the clicks: Tess2MainMenu
 * on the canvas and Tess2HowToPlay on a node of its own. Both are added early because buttons are
 * wired to them as they are made, while their fields are filled in as the matching nodes come to
 * exist. The how-to-play panel is made last so that it lies over the rest of the canvas.
 */
#include <string>

#include "games/tessellation/scenes/scenes.h"
#include "games/tessellation/tess2_do_not_destroy.h"
#include "games/tessellation/tess2_how_to_play.h"
#include "games/tessellation/tess2_main_menu.h"
#include "platform/core/engine.h"
#include "platform/kit/look.h"
#include "platform/kit/music.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/video/video_player.h"

namespace tessellation {

namespace {
namespace kit = eng::kit;
namespace ui = eng::ui;
const std::string kArt = "games/tessellation/art/";

// The game's music node: the keep-alive rule comes first, so a newcomer that removes itself never starts.
void music(eng::Engine& e) {
    eng::Node* node = e.createNode("Music");
    node->setTag("Music");
    node->add<Tess2DoNotDestroy>();
    // The volume is taken from Tess2HowToPlay, so that the starting level and that script's own
    // constant cannot drift apart.
    kit::playMusic(e, *node, {.folder = "games/tessellation/sounds", .volume = Tess2HowToPlay::kMusicVolume});
}

// A short recording of the game being played, on a framed screen.
eng::VideoPlayer* video(eng::Engine& e, eng::Node* canvas) {
    ui::Image* frame = ui::makeImage(e, canvas, "VideoFrame", ui::at(430, -40, 760, 440), "", kit::kNavy);
    frame->raycastTarget = false;
    ui::Image* screen = ui::makeImage(e, &frame->node(), "Video", ui::fill(10), "", kit::kWhite);
    screen->raycastTarget = false;
    // Keeps the recording's proportions, whatever they are, inside the frame.
    screen->preserveAspect = true;
    auto* player = screen->node().add<eng::VideoPlayer>();
    player->clip = "games/tessellation/video/menu.webm";
    // The same drawing that piecePicture() names for a hexagon, so renaming the art affects both.
    player->poster = kArt + "piece_hexagon.svg";
    player->looping = true;
    return player;
}

// The adjacent literals join into one string, and each \n starts a new line on the panel. The 3
// points named here have to agree with the "+ 3" that the play scene's bar starts with.
const char* kHowToPlay =
    "Drag each shape from the strip at the bottom onto a place in the picture where it fits.\n"
    "A shape that does not fit jumps back.\n"
    "When every place is filled, press Submit.\n"
    "Be quick: the bar shows the time left, and a full bar is worth 3 points.";
}  // namespace

void buildMenu(eng::Engine& e) {
    music(e);
    eng::Node* canvas = ui::makeCanvas(e, "Canvas");
    kit::picture(e, canvas, "Background", ui::fill(), kArt + "background.svg");
    auto* menu = canvas->add<Tess2MainMenu>();
    auto* howTo = e.createNode("HowToPlay")->add<Tess2HowToPlay>();

    ui::Image* banner =
        kit::picture(e, canvas, "Banner", ui::at(0, 390, 1000, 240), kit::art("title_banner"));
    // A child of the banner, so its place is measured from the banner's middle and it moves along
    // with it.
    kit::label(e, &banner->node(), "Title", ui::at(0, 36, 760, 120), "Tessellation",
               {.size = 80, .color = kit::kWhite});
    // Empty until the menu script writes the score through Tess2HS.
    menu->Tess2HS = kit::label(e, canvas, "HighScore", ui::at(-470, 190, 700, 90), "", {.size = 64});

    kit::playButton(e, canvas, "PlayButton", ui::at(-470, -20, 280, 280))->onClickCall(*menu, "Tess2Play");
    kit::textButton(e, canvas, "HowToPlayButton", ui::at(-470, -260, 440, 130), "How to play", {.size = 56})
        ->onClickCall(*howTo, "HowTP");

    menu->vid = video(e, canvas);

    // Along the top: home on the left; sound, website and quit on the right.
    kit::roundButton(e, canvas, "HomeButton", ui::anchoredAt({0, 1}, {40, -40}, {150, 150}), {.icon = "home"})
        ->onClickCall(*menu, "Home");
    // The icon shows the present state, not what a press does: this button shows "sound_off" and
    // calls VolumeOn. It shares its place with SoundOffButton below, so just one of the two should
    // be active at a time.
    ui::Button* on = kit::roundButton(e, canvas, "SoundOnButton",
                                      ui::anchoredAt({1, 1}, {-380, -40}, {150, 150}), {.icon = "sound_off"});
    on->onClickCall(*menu, "VolumeOn");
    menu->volOn = &on->node();
    ui::Button* off = kit::roundButton(e, canvas, "SoundOffButton",
                                       ui::anchoredAt({1, 1}, {-380, -40}, {150, 150}), {.icon = "sound_on"});
    off->onClickCall(*menu, "VolumeOff");
    menu->volOff = &off->node();
    // The offsets -380, -210 and -40 along this row step by 170: 150 for a button and 20 for the
    // gap.
    kit::roundButton(e, canvas, "WebsiteButton", ui::anchoredAt({1, 1}, {-210, -40}, {150, 150}),
                     {.icon = "web"})
        ->onClickCall(*menu, "DorlunSite");
    kit::roundButton(e, canvas, "ExitButton", ui::anchoredAt({1, 1}, {-40, -40}, {150, 150}),
                     {.icon = "quit"})
        ->onClickCall(*menu, "Exit");

    kit::PanelParts htp = kit::pausePanel(e, canvas,
                                          {.name = "HTPScreen",
                                           .card = ui::at(0, 0, 1300, 760),
                                           .title = "How to play",
                                           .titlePlace = ui::at(0, 265, 900, 110),
                                           .titleStyle = {.size = 84}});
    ui::Label* text = kit::label(e, htp.card, "Text", ui::at(0, 10, 1080, 380), kHowToPlay, {.size = 42});
    // The lines differ in length, so they are set from a common left edge.
    text->alignment = ui::TextAlign::Left;
    kit::roundButton(e, htp.card, "CloseButton", ui::at(0, -240, 120, 120), {.icon = "back"})
        ->onClickCall(*howTo, "close");
    // Set at the end because the panel did not exist when the script was added; its buttons'
    // handlers need this field.
    howTo->HTPScreen = htp.root;
}

}  // namespace tessellation
