#include <string>

#include "games/turtle/scenes/layout.h"
#include "games/turtle/scenes/parts.h"
#include "games/turtle/turt_controller_script.h"
#include "games/turtle/turt_load_scene_script.h"
#include "games/turtle/turt_sound_manager_script.h"
#include "platform/core/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace turtle {

namespace {
constexpr eng::Color kInk = eng::Color::rgb(0x1E2A4A);

eng::ui::Place centredAt(float x, float y, float w, float h) {
    return {{0, 0}, {0, 0}, {0.5f, 0.5f}, {x, y}, {w, h}};
}

// A panel over the whole view: a shade that keeps every tap off the boxes and creatures beneath, and a card.
eng::Node* panel(eng::Engine& e, eng::Node& canvas, const char* name, eng::Node*& card) {
    auto* shade = eng::ui::makeImage(e, &canvas, name, centredAt(960, 540, 1920, 1080), "",
                                     eng::Color{0.12f, 0.16f, 0.29f, 0.45f});
    card = &eng::ui::makeImage(e, &shade->node(), "Card", eng::ui::at(0, 0, 880, 550), "app/art/panel.svg")
                ->node();
    return &shade->node();
}

eng::ui::Label* title(eng::Engine& e, eng::Node* card, const std::string& text, float y, float size) {
    auto* label = eng::ui::makeLabel(e, card, "Title", eng::ui::at(0, y, 760, 120), text, size, kInk);
    label->bold = true;
    return label;
}

// Play again, the game's menu and the app's home, in a row along the card's foot.
void leaveButtons(eng::Engine& e, eng::Node* card, const PanelTargets& t, float y) {
    struct Way {
        const char* name;
        const char* icon;
        int number;
    };
    const Way ways[] = {{"RestartButton", "app/art/icon_restart.svg", 1},
                        {"MenuButton", "app/art/icon_back.svg", 2},
                        {"HomeButton", "app/art/icon_home.svg", 0}};
    float x = -220;
    for (const Way& w : ways) {
        auto* b = roundButton(e, card, w.name, eng::ui::at(x, y, 170, 170), w.icon, t.sound);
        if (t.loader) b->onClickCall(*t.loader, "LoadScene", w.number);
        x += 220;
    }
}
}  // namespace

eng::ui::Button* roundButton(eng::Engine& e, eng::Node* parent, const char* name, const eng::ui::Place& place,
                             const std::string& icon, TurtSoundManagerScript* click) {
    auto* button = eng::ui::makeButton(e, parent, name, place, "app/art/button_round.svg");
    auto* glyph = eng::ui::makeImage(e, &button->node(), "Icon", eng::ui::fill(place.size.x * 0.2f), icon);
    glyph->raycastTarget = false;
    if (click) button->onClickCall(*click, "PlayButtonClickSound");
    return button;
}

eng::Node* buildStartPanel(eng::Engine& e, eng::Node& canvas, const PanelTargets& t) {
    eng::Node* card = nullptr;
    eng::Node* shade = panel(e, canvas, "StartPanel", card);
    title(e, card, "Name the turtle", 180, 76);
    auto* how = eng::ui::makeLabel(e, card, "HowToPlay", eng::ui::at(0, 40, 740, 170),
                                   "Creatures are crawling to the water. Tap the sign with the name of "
                                   "each one before it gets there!",
                                   40, kInk);
    how->wrap = true;
    auto* play =
        eng::ui::makeButton(e, card, "PlayButton", eng::ui::at(0, -150, 170, 170), "app/art/button_play.svg");
    if (t.sound) play->onClickCall(*t.sound, "PlayButtonClickSound");
    if (t.controller) play->onClickCall(*t.controller, "OnclickPlayButton");
    play->onClickSetActive(*shade, false);
    return shade;
}

eng::Node* buildPauseButton(eng::Engine& e, eng::Node& canvas, const PanelTargets& t, eng::Node& pausePanel) {
    auto* pause = roundButton(e, &canvas, "PauseButton",
                              centredAt(layout::kPauseAt.x, layout::kPauseAt.y, 130, 130),
                              "app/art/icon_pause.svg", t.sound);
    if (t.controller) pause->onClickCall(*t.controller, "ChangeTimescale", 0);
    pause->onClickSetActive(pausePanel, true);
    return &pause->node();
}

eng::Node* buildPausePanel(eng::Engine& e, eng::Node& canvas, const PanelTargets& t) {
    eng::Node* card = nullptr;
    eng::Node* shade = panel(e, canvas, "PausePanel", card);
    title(e, card, "Paused", 170, 90);
    auto* resume = roundButton(e, card, "ResumeButton", eng::ui::at(0, 20, 190, 190), "app/art/icon_resume.svg",
                               t.sound);
    if (t.controller) resume->onClickCall(*t.controller, "ChangeTimescale", 1);
    resume->onClickSetActive(*shade, false);
    leaveButtons(e, card, t, -170);
    shade->setActive(false);
    return shade;
}

eng::Node* buildGameOverPanel(eng::Engine& e, eng::Node& canvas, const PanelTargets& t) {
    eng::Node* card = nullptr;
    eng::Node* shade = panel(e, canvas, "GameOverPanel", card);
    title(e, card, "Game over!", 140, 100);
    leaveButtons(e, card, t, -110);
    // It grows in from nothing when the game ends.
    shade->setLocalScale({0, 0, 0});
    shade->setActive(false);
    return shade;
}

}  // namespace turtle
