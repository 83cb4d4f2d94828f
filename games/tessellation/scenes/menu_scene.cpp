/*
 * Builds the menu scene: music, title, high score, play and sound buttons, a looping recording,
 * and the how-to-play screen over them. Two scripts do the work: one on the canvas answers the
 * menu's buttons, the other opens and closes the how-to-play screen. Both are made before the
 * parts they drive, then given references to those parts as they are built, while the buttons are
 * tied to them by handler name.
 */
#include <string>

#include "games/tessellation/scenes/scenes.h"
#include "games/tessellation/tess2_demo_piece.h"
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
    // The tag has to be in place when the script below awakes, because it counts the nodes tagged
    // Music. Back from play, the surviving node and this one make 2, so this one removes itself.
    node->setTag("Music");
    node->add<Tess2DoNotDestroy>();
    // The volume is the how-to-play script's own constant, so that one number serves both.
    kit::playMusic(e, *node, {.folder = "games/tessellation/sounds", .volume = Tess2HowToPlay::kMusicVolume});
}

// A short recording of the game being played, on a framed screen.
eng::VideoPlayer* video(eng::Engine& e, eng::Node* canvas) {
    ui::Image* frame = ui::makeImage(e, canvas, "VideoFrame", ui::at(430, -40, 760, 440), "", kit::kNavy);
    frame->raycastTarget = false;
    // The inset of 10 leaves 740 by 420 for the recording, which keeps its own proportions within
    // that.
    ui::Image* screen = ui::makeImage(e, &frame->node(), "Video", ui::fill(10), "", kit::kWhite);
    screen->raycastTarget = false;
    screen->preserveAspect = true;
    auto* player = screen->node().add<eng::VideoPlayer>();
    player->clip = "games/tessellation/video/menu.webm";
    player->poster = kArt + "piece_hexagon.svg";
    player->looping = true;
    return player;
}

// The card's cream face, inside its thick border and dashed edge: what goes on the card stays within it.
constexpr float kStepX = 400;    // the three steps, side by side
// The pictures are placed by offsets from this height, so changing it moves all three steps
// together; the captions have a height of their own.
constexpr float kPictureY = 60;  // their pictures, and the captions under them
constexpr float kCaptionY = -118;

// The default white tint leaves a picture in its own colours; the loose pieces pass a colour, as
// the palette's pieces do in play.
ui::Image* picture(eng::Engine& e, eng::Node* parent, const std::string& name, ui::Place place,
                   const std::string& file, eng::Color tint = kit::kWhite) {
    ui::Image* image = kit::picture(e, parent, name, place, kArt + file);
    image->color = tint;
    return image;
}

void caption(eng::Engine& e, eng::Node* card, const std::string& name, float x, const char* text) {
    // Captions 360 wide on columns 400 apart leave 40 between them. Their lower edge, at -168,
    // stays 10 above the close button's top at -178.
    kit::label(e, card, name, ui::at(x, kCaptionY, 360, 100), text, {.size = 38});
}

// How to play, in three pictures: a shape slides onto the place it fits; a shape that fits nowhere jumps
// back; with every place filled, Submit, before the bar runs out.
void howToPlaySteps(eng::Engine& e, eng::Node* card) {
    const eng::Color orange = eng::Color::rgb(0xF59E2E), pink = eng::Color::rgb(0xE86A9A);
    // With the constants above, the strip is at (-400, 0) and the place at (-400, 130), so the
    // piece slides straight up by 130.
    const eng::Vec2 strip{-kStepX, kPictureY - 60}, place{-kStepX, kPictureY + 70};
    ui::Image* tray = ui::makeImage(e, card, "Strip", ui::at(strip.x, strip.y, 300, 100), "",
                                    eng::Color{0.96f, 0.87f, 0.65f, 1});
    tray->raycastTarget = false;
    // Made before the piece, so that the piece is drawn over it on arrival. 120 by 104 is close to
    // 2 to the square root of 3, the proportions of a regular hexagon lying flat.
    picture(e, card, "Place", ui::at(place.x, place.y, 120, 104), "place_hexagon.svg");
    ui::Image* piece =
        picture(e, card, "Piece", ui::at(strip.x, strip.y, 120, 104), "piece_hexagon.svg", orange);
    // From and to are anchored positions, so they hold only while the piece stays a direct child
    // of the card. The times are the script's defaults.
    auto* slide = piece->node().add<Tess2DemoPiece>();
    slide->from = strip;
    slide->to = place;
    caption(e, card, "DragCaption", -kStepX, "Drag each shape onto its place.");

    // Nothing moves in this step: the triangle overlaps a corner of the square place, and the
    // arrow stands for the jump back.
    picture(e, card, "WrongPlace", ui::at(-40, kPictureY + 40, 120, 120), "place_square.svg");
    picture(e, card, "WrongPiece", ui::at(60, kPictureY - 40, 120, 104), "piece_triangle_up.svg", pink);
    // The arrow is one of the kit's shared icons, so it bypasses the helper that looks in the
    // game's own art folder.
    kit::picture(e, card, "JumpBack", ui::at(-50, kPictureY - 55, 80, 80), kit::icon("back"));
    caption(e, card, "BackCaption", 0, "A shape that does not fit jumps back.");

    // The Submit button's look, as a picture: it presses nothing here.
    ui::Image* submit = kit::picture(e, card, "SubmitPicture", ui::at(kStepX, kPictureY + 50, 260, 86),
                                     kit::art("button_panel"));
    kit::label(e, &submit->node(), "Text", ui::at(0, 2, 240, 70), "Submit", {.size = 46});
    // Uses the colours of the play scene's timer bar, a navy frame round a grass fill, so that the
    // player knows it again there.
    ui::Image* frame =
        ui::makeImage(e, card, "BarPicture", ui::at(kStepX - 40, kPictureY - 50, 240, 40), "", kit::kNavy);
    frame->raycastTarget = false;
    ui::makeImage(e, &frame->node(), "Fill", ui::fill(5), "", kit::kGrass)->raycastTarget = false;
    kit::label(e, card, "PointsPicture", ui::at(kStepX + 120, kPictureY - 50, 90, 60), "+ 3", {.size = 40});
    caption(e, card, "SubmitCaption", kStepX, "Fill every place, then press Submit!");
}
}  // namespace

void buildMenu(eng::Engine& e) {
    music(e);
    eng::Node* canvas = ui::makeCanvas(e, "Canvas");
    kit::picture(e, canvas, "Background", ui::fill(), kArt + "background.svg");
    auto* menu = canvas->add<Tess2MainMenu>();
    // On a node of its own and not on the panel, so that it can still answer the How to play
    // button while the panel is closed.
    auto* howTo = e.createNode("HowToPlay")->add<Tess2HowToPlay>();

    ui::Image* banner =
        kit::picture(e, canvas, "Banner", ui::at(0, 390, 1000, 240), kit::art("title_banner"));
    kit::label(e, &banner->node(), "Title", ui::at(0, 36, 760, 120), "Tessellation",
               {.size = 80, .color = kit::kWhite});
    // Left empty here; the menu script holds the label and so can fill it in.
    menu->Tess2HS = kit::label(e, canvas, "HighScore", ui::at(-470, 190, 700, 90), "", {.size = 64});

    kit::playButton(e, canvas, "PlayButton", ui::at(-470, -20, 280, 280))->onClickCall(*menu, "Tess2Play");
    kit::textButton(e, canvas, "HowToPlayButton", ui::at(-470, -260, 440, 130), "How to play", {.size = 56})
        ->onClickCall(*howTo, "HowTP");

    menu->vid = video(e, canvas);

    // Along the top: home on the left; sound, website and quit on the right.
    kit::roundButton(e, canvas, "HomeButton", ui::anchoredAt({0, 1}, {40, -40}, {150, 150}), {.icon = "home"})
        ->onClickCall(*menu, "Home");
    // The two sound buttons share one place, and the menu script gets both nodes so that one can
    // show at a time. Each icon tells the present state and not what a press does: this one shows
    // sound off and calls VolumeOn.
    ui::Button* on = kit::roundButton(e, canvas, "SoundOnButton",
                                      ui::anchoredAt({1, 1}, {-380, -40}, {150, 150}), {.icon = "sound_off"});
    on->onClickCall(*menu, "VolumeOn");
    menu->volOn = &on->node();
    ui::Button* off = kit::roundButton(e, canvas, "SoundOffButton",
                                       ui::anchoredAt({1, 1}, {-380, -40}, {150, 150}), {.icon = "sound_on"});
    off->onClickCall(*menu, "VolumeOff");
    menu->volOff = &off->node();
    // The top right buttons stand 170 apart (-40, -210, -380), which leaves 20 between buttons 150
    // wide.
    kit::roundButton(e, canvas, "WebsiteButton", ui::anchoredAt({1, 1}, {-210, -40}, {150, 150}),
                     {.icon = "web"})
        ->onClickCall(*menu, "DorlunSite");
    kit::roundButton(e, canvas, "ExitButton", ui::anchoredAt({1, 1}, {-40, -40}, {150, 150}),
                     {.icon = "quit"})
        ->onClickCall(*menu, "Exit");

    // Made last on this canvas, so that it is drawn over the menu. Places on the card count from
    // the card's own middle, not the canvas's.
    kit::PanelParts htp = kit::pausePanel(e, canvas,
                                          {.name = "HTPScreen",
                                           .card = ui::at(0, -20, 1400, 820),
                                           .title = "How to play",
                                           .titlePlace = ui::at(0, 232, 900, 100),
                                           .titleStyle = {.size = 76}});
    howToPlaySteps(e, htp.card);
    kit::roundButton(e, htp.card, "CloseButton", ui::at(0, -228, 100, 100), {.icon = "back"})
        ->onClickCall(*howTo, "close");
    howTo->HTPScreen = htp.root;
}

}  // namespace tessellation
