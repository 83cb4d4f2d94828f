#include "games/multiplication/scenes/main_menu_scene.h"

#include <string>

#include "games/multiplication/load_scene_script2.h"
#include "games/multiplication/sound_manager2.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace multiplication {

namespace {
constexpr eng::Color kInk = eng::Color::rgb(0x1E2A4A);

eng::ui::Button* button(eng::Engine& e, eng::Node* parent, const char* name, const eng::ui::Place& place,
                        const std::string& picture, SoundManager2& click) {
    auto* b = eng::ui::makeButton(e, parent, name, place, picture);
    b->onClickCall(click, "PlayButtonClickSound");
    return b;
}

void icon(eng::Engine& e, eng::ui::Button* b, const std::string& picture) {
    eng::ui::makeImage(e, &b->node(), "Icon",
                       eng::ui::fill(b->node().get<eng::ui::Rect>()->sizeDelta.x * 0.2f), picture)
        ->raycastTarget = false;
}

void levelCard(eng::Engine& e, eng::Node* canvas, const char* name, float x, const std::string& picture,
               const char* caption, int number, SoundManager2& click, LoadSceneScript2& loader) {
    auto* card = button(e, canvas, name, eng::ui::at(x, -120, 480, 360), picture, click);
    card->onClickCall(loader, "LoadScene", number);
    auto* label =
        eng::ui::makeLabel(e, &card->node(), "Caption", eng::ui::at(0, 225, 520, 80), caption, 52, kInk);
    label->bold = true;
}
}  // namespace

void buildMainMenu(eng::Engine& e) {
    eng::Node* canvas = eng::ui::makeCanvas(e, "Canvas");
    eng::ui::makeImage(e, canvas, "Background", eng::ui::fill(),
                       "games/multiplication/art/menu_background.svg")
        ->raycastTarget = false;
    auto* banner =
        eng::ui::makeImage(e, canvas, "Banner", eng::ui::at(0, 360, 1000, 240), "app/art/title_banner.svg");
    banner->raycastTarget = false;
    auto* name = eng::ui::makeLabel(e, &banner->node(), "Title", eng::ui::at(0, 36, 700, 120), "Times Launch",
                                    84, eng::Color::rgb(0xFFFFFF));
    name->bold = true;

    eng::Node* sounds = e.createNode("SoundManager");
    sounds->add<eng::AudioSource>();
    auto* click = sounds->add<SoundManager2>();
    click->buttonClickSound = eng::loadClip(e, "app/sounds", "click");
    auto* music = e.createNode("GameMusic")->add<eng::AudioSource>();
    music->setClip(eng::loadClip(e, "games/multiplication/sounds", "music"));
    music->setLoop(true);
    music->setVolume(0.7f);
    music->setPlayOnAwake(true);

    auto* loader = e.createNode("SceneLoader")->add<LoadSceneScript2>();
    levelCard(e, canvas, "PlayButton", -300, "games/multiplication/art/level_card_easy.svg",
              "Numbers 1 to 10", 2, *click, *loader);
    levelCard(e, canvas, "HarderButton", 300, "games/multiplication/art/level_card_hard.svg",
              "Numbers 11 to 15", 3, *click, *loader);

    auto* home = button(e, canvas, "HomeButton", eng::ui::anchoredAt({0, 0}, {40, 40}, {150, 150}),
                        "app/art/button_round.svg", *click);
    icon(e, home, "app/art/icon_home.svg");
    home->onClickCall(*loader, "LoadScene", 0);
    auto* web = button(e, canvas, "WebsiteButton", eng::ui::anchoredAt({1, 0}, {-210, 40}, {150, 150}),
                       "app/art/button_round.svg", *click);
    icon(e, web, "app/art/icon_web.svg");
    web->onClickCall(*loader, "DorlunSite");
    auto* quit = button(e, canvas, "QuitButton", eng::ui::anchoredAt({1, 0}, {-40, 40}, {150, 150}),
                        "app/art/button_round.svg", *click);
    icon(e, quit, "app/art/icon_quit.svg");
    quit->onClickCall(*loader, "QuitApplication");
}

}  // namespace multiplication
