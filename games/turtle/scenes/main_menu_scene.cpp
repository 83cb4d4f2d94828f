/*
 * Builds the menu: the pictures from back to front, then the sound and loader scripts, then the
 * buttons that call them. The scripts must exist before the buttons, which are bound to them by
 * reference and by the name of the method to call. Pressing play sounds the click and then has the
 * loader open the play scene.
 */
#include <string>

#include "games/turtle/scenes/parts.h"
#include "games/turtle/scenes/scenes.h"
#include "games/turtle/turt_load_scene_script.h"
#include "games/turtle/turt_sound_manager_script.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/kit/look.h"
#include "platform/kit/music.h"
#include "platform/kit/parts.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace turtle {

namespace {
const std::string kArt = "games/turtle/art/";

// For decoration only: the picture lets taps through to whatever is under it.
void picture(eng::Engine& e, eng::Node* canvas, const char* name, const eng::ui::Place& place,
             const std::string& file) {
    eng::ui::makeImage(e, canvas, name, place, file)->raycastTarget = false;
}
}  // namespace

void buildMainMenu(eng::Engine& e) {
    eng::Node* canvas = eng::ui::makeCanvas(e, "Canvas");
    picture(e, canvas, "Background", eng::ui::fill(), kArt + "menu_background.svg");
    picture(e, canvas, "Banner", eng::ui::at(0, 360, 1000, 240), eng::kit::art("title_banner"));
    // The title is looked up by the name given to the banner above and becomes its child, so its
    // place is measured from the banner; renaming one without the other breaks the lookup.
    auto* name = eng::ui::makeLabel(e, canvas->findChild("Banner"), "Title", eng::ui::at(0, 36, 700, 120),
                                    "Name the turtle", 84, eng::Color::rgb(0xFFFFFF));
    name->bold = true;
    // Three of the creatures on their way to the water.
    picture(e, canvas, "GreenSeaTurtle", eng::ui::at(-520, -250, 384, 256), kArt + "green_sea_turtle.svg");
    picture(e, canvas, "MonarchCaterpillar", eng::ui::at(520, -270, 384, 256),
            kArt + "monarch_caterpillar.svg");
    picture(e, canvas, "StarTortoise", eng::ui::at(0, -330, 384, 256), kArt + "star_tortoise.svg");

    eng::Node* sounds = e.createNode("SoundManager");
    sounds->add<eng::AudioSource>();
    auto* click = sounds->add<TurtSoundManagerScript>();
    // The menu fills in only the click; the other clips and the crawl source stay unset here.
    click->buttonClick = eng::loadClip(e, "app/sounds", "click");
    auto* loader = e.createNode("SceneLoader")->add<TurtLoadSceneScript>();
    eng::kit::music(e, "GameMusic", {.folder = "games/turtle/sounds"});

    auto* play = eng::kit::playButton(e, canvas, "PlayButton", eng::ui::at(0, 20, 260, 260));
    play->onClickCall(*click, "PlayButtonClickSound");
    // The loader maps 1 to "TurtLevel1".
    play->onClickCall(*loader, "LoadScene", 1);

    eng::kit::menuExits(e, canvas, *loader, {.look = buttonLook("", click)});
}

}  // namespace turtle
