/*
 * Builds the menu scene: the music node, the camera, a canvas with the title, video and buttons,
 * and a second canvas with the instructions. The MainMenu and HowToPlay scripts are created before
 * the widgets because the buttons call their operations by name. In return the builder fills their
 * fields with the video player, the two volume buttons and the instruction panel's root.
 */
#include "games/division/how_to_play.h"
#include "games/division/main_menu.h"
#include "games/division/scenes/field.h"
#include "games/division/scenes/parts.h"
#include "games/division/scenes/scenes.h"
#include "games/division/sheep_music.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/video/video_player.h"

namespace division {

namespace {
using parts::px;
namespace kit = eng::kit;
namespace ui = eng::ui;
using field::kArt;
using field::kSounds;

// The game's music: the tune, and the farmyard under it.
void music(eng::Engine& e) {
    eng::Node* n = e.createNode("SheepMusic");
    // Tagged before the script is added, so that SheepMusic::awake counts this node too. Each menu
    // build makes a new one: if another still plays, the count is 2 and the newcomer destroys
    // itself; otherwise it is kept alive across scenes.
    n->setTag("Music");
    n->add<SheepMusic>();
    for (const char* clip : {"music", "farmyard"}) {
        auto* s = n->add<eng::AudioSource>();
        s->setClip(eng::loadClip(e, kSounds, clip));
        s->setLoop(true);
        // Wrapping one side in std::string compares the text; two plain char pointers would
        // compare addresses.
        s->setVolume(clip == std::string("music") ? 0.35f : 0.12f);
        s->setPlayOnAwake(true);
    }
}

void howToPlay(eng::Engine& e, eng::Node* canvas, HowToPlay& htp) {
    kit::PanelParts screen = kit::panel(e, canvas,
                                        {.name = "HTPScreen",
                                         .card = ui::at(0, 0, 1500, 900),
                                         .title = "How to play",
                                         .titlePlace = ui::at(0, 296, 900, 100),
                                         .titleStyle = {.size = 72}});
    struct Step {
        const char* picture;
        const char* words;
    };
    const Step steps[] = {
        {"sheep_side.svg", "Drag a sheep into a farm. It finds a place of its own inside the fence."},
        {"full_sign.svg", "Every farm must get the same number of sheep. A full farm shows its sign."},
        {"sheep_front.svg", "Sheep that cannot be shared out stay outside: they are the remainder."},
        {"timer_bar.svg", "Tap a penned sheep to send it back. Press Submit before the timer runs out!"},
    };
    // Rows sit at 176, 60, -56 and -172. The spacing of 116 leaves 6 units between text boxes 110
    // high, so a fifth row would run into the example line at -286. The bound must match the
    // number of steps.
    for (int i = 0; i < 4; ++i) {
        const float y = 176 - 116 * float(i);
        // Each picture keeps its own shape: the timer bar stays a bar.
        kit::picture(e, screen.card, std::string("Step") + std::to_string(i + 1) + "Picture",
                     ui::at(-560, y, 104, 104), kArt + steps[i].picture)
            ->preserveAspect = true;
        // The box spans -480 to 640 and its text is left aligned, so every line starts 28 units
        // right of the picture, whose edge is at -508.
        auto* l = parts::text(e, screen.card, std::string("Step") + std::to_string(i + 1),
                              ui::at(80, y, 1120, 110), steps[i].words, 34, false);
        l->alignment = ui::TextAlign::Left;
    }
    parts::text(e, screen.card, "Example", ui::at(0, -286, 1200, 60),
                "7 sheep in 2 farms: 3 in each farm and 1 left over.", 42);
    kit::roundButton(e, screen.card, "CloseButton", ui::at(580, 284, 110, 110),
                     {.icon = "back", .call = {&htp, "close"}});
    htp.HTPScreen = screen.root;
}
}  // namespace

void buildMenu(eng::Engine& e) {
    music(e);
    eng::makeMainCamera(e, 5, eng::Color::rgb(0x5BC0F8));
    eng::Node* canvas = ui::makeCanvas(e, "Canvas");
    auto* menu = e.createNode("MainMenu")->add<MainMenu>();
    auto* htp = e.createNode("HowToPlay")->add<HowToPlay>();

    kit::picture(e, canvas, "Background", ui::fill(), kArt + "menu_background.svg");
    auto* banner = kit::picture(e, canvas, "Banner", px(960, 950, 1000, 240), kit::art("title_banner"));
    parts::text(e, &banner->node(), "Title", ui::at(0, 36, 720, 120), "Sheep Sharing", 84);

    // The video of the game, in a frame.
    kit::picture(e, canvas, "VideoFrame", px(620, 470, 840, 510), kArt + "video_frame.svg");
    // At 800 by 450 the video leaves 20 units of frame at each side and 30 above and below. It
    // takes no pointer hits, and the player sits on the same node as the image.
    auto* screen = ui::makeImage(e, canvas, "Video", px(620, 470, 800, 450), "", eng::Color::rgb(0xFFFFFF));
    screen->raycastTarget = false;
    screen->preserveAspect = true;
    auto* vid = screen->node().add<eng::VideoPlayer>();
    vid->clip = "games/division/video/menu.webm";
    vid->looping = true;
    menu->vid = vid;

    auto* play = kit::playButton(e, canvas, "PlayButton", px(1450, 560, 280, 280));
    play->onClickCall(*menu, "PlayGame");
    kit::textButton(e, canvas, "HowToPlayButton", px(1450, 300, 440, 132), "How to play", {.size = 56},
                    {htp, "HowTP"});

    // The icon shows the present state and the operation what a tap does, so the button that turns
    // sound on wears the muted icon. It shares its place with the next button, so one of the two
    // should be hidden. The & takes the address of what node() returns, not of the button.
    menu->volOn =
        &kit::roundButton(e, canvas, "VolumeOnButton", ui::anchoredAt({1, 1}, {-40, -40}, {140, 140}),
                          {.icon = "sound_off", .call = {menu, "VolumeOn"}})
             ->node();
    menu->volOff =
        &kit::roundButton(e, canvas, "VolumeOffButton", ui::anchoredAt({1, 1}, {-40, -40}, {140, 140}),
                          {.icon = "sound_on", .call = {menu, "VolumeOff"}})
             ->node();
    // 160 units further left than the volume buttons, which are 140 wide, so a gap of 20 remains.
    kit::roundButton(e, canvas, "WebButton", ui::anchoredAt({1, 1}, {-200, -40}, {140, 140}),
                     {.icon = "web", .call = {menu, "DorlunSite"}});
    kit::roundButton(e, canvas, "ExitButton", ui::anchoredAt({0, 1}, {40, -40}, {140, 140}),
                     {.icon = "home", .call = {menu, "Exit"}});

    eng::Node* over = ui::makeCanvas(e, "HowToPlayCanvas", 5);
    howToPlay(e, over, *htp);
}

}  // namespace division
