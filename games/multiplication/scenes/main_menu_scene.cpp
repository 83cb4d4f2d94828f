/*
 * Builds the menu from a canvas with its background and banner, a sound node, a scene loader and
 * two level cards. The sound and loader scripts are created before the cards because each card's
 * click is bound to both: first the click sound, then the load of its scene number. The exits use
 * the same two scripts.
 */
#include "games/multiplication/scenes/main_menu_scene.h"

#include <string>

#include "games/multiplication/load_scene_script2.h"
#include "games/multiplication/scenes/play_parts.h"
#include "games/multiplication/sound_manager2.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/kit/music.h"
#include "platform/kit/parts.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace multiplication {

namespace {

// Binds the click sound before the button is handed back, so work a caller adds with onClickCall
// is registered after it.
eng::ui::Button* button(eng::Engine& e, eng::Node* parent, const char* name, const eng::ui::Place& place,
                        const std::string& picture, SoundManager2& click) {
    auto* b = eng::ui::makeButton(e, parent, name, place, picture);
    b->onClickCall(click, "PlayButtonClickSound");
    return b;
}

void levelCard(eng::Engine& e, eng::Node* canvas, const char* name, float x, const std::string& picture,
               const char* caption, int number, SoundManager2& click, LoadSceneScript2& loader) {
    auto* card = button(e, canvas, name, eng::ui::at(x, -120, 480, 360), picture, click);
    card->onClickCall(loader, "LoadScene", number);
    // Half the card is 180 high and half the caption 40, so an offset of 225 leaves 5 units
    // between picture and text.
    eng::kit::label(e, &card->node(), "Caption", eng::ui::at(0, 225, 520, 80), caption, {.size = 52});
}
}  // namespace

void buildMainMenu(eng::Engine& e) {
    eng::Node* canvas = eng::ui::makeCanvas(e, "Canvas");
    eng::kit::picture(e, canvas, "Background", eng::ui::fill(),
                      "games/multiplication/art/menu_background.svg");
    auto* banner =
        eng::kit::picture(e, canvas, "Banner", eng::ui::at(0, 360, 1000, 240), eng::kit::art("title_banner"));
    eng::kit::label(e, &banner->node(), "Title", eng::ui::at(0, 36, 700, 120), "Times Launch",
                    {.size = 84, .color = eng::kit::kWhite});

    eng::Node* sounds = e.createNode("SoundManager");
    sounds->add<eng::AudioSource>();
    auto* click = sounds->add<SoundManager2>();
    click->buttonClickSound = eng::loadClip(e, "app/sounds", "click");
    eng::kit::music(e, "GameMusic", {.folder = "games/multiplication/sounds"});

    auto* loader = e.createNode("SceneLoader")->add<LoadSceneScript2>();
    // The number is the sceneNumber that register.cpp gives the same round, 2 here and 3 below;
    // they must agree, or play again would load a different round from the one the card opened.
    levelCard(e, canvas, "PlayButton", -300, "games/multiplication/art/level_card_easy.svg",
              "Numbers 1 to 10", 2, *click, *loader);
    levelCard(e, canvas, "HarderButton", 300, "games/multiplication/art/level_card_hard.svg",
              "Numbers 11 to 15", 3, *click, *loader);

    eng::kit::menuExits(e, canvas, *loader, {.look = buttonLook("", click)});
}

}  // namespace multiplication
