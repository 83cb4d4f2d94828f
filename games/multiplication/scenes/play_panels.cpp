#include <string>

#include "games/multiplication/load_scene_script2.h"
#include "games/multiplication/mul_controller_script_lvl2.h"
#include "games/multiplication/scenes/play_parts.h"
#include "games/multiplication/sound_manager2.h"
#include "platform/core/engine.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace multiplication {

namespace {
eng::ui::Place centredAt(float x, float y, float w, float h) {
    return {{0, 0}, {0, 0}, {0.5f, 0.5f}, {x, y}, {w, h}};
}

// A panel over the whole play: a navy shade that keeps every tap off the controls beneath, and a card with
// a title.
eng::kit::Panel panel(const char* name, const std::string& title, float titleY, float titleSize) {
    return {.name = name,
            .shade = eng::Color{0.12f, 0.16f, 0.29f, 0.45f},
            .cardName = "Card",
            .card = eng::ui::at(0, 0, 880, 550),
            .title = title,
            .titlePlace = eng::ui::at(0, titleY, 760, 120),
            .titleStyle = {.size = titleSize}};
}

// A round button with an icon; its click sound comes first, so the work it does can never cut it short.
eng::ui::Button* roundButton(eng::Engine& e, eng::Node* parent, const char* name, const eng::ui::Place& place,
                             const char* icon, const PanelTargets& t) {
    auto* button = eng::kit::roundButton(e, parent, name, place, {.icon = icon, .iconSize = 0.6f});
    if (t.sound) button->onClickCall(*t.sound, "PlayButtonClickSound");
    return button;
}

// Play again, the game's menu and the app's home, in a row along the card's foot.
void leaveButtons(eng::Engine& e, eng::Node* card, const PanelTargets& t, float y) {
    struct Way {
        const char* name;
        const char* icon;
        int number;
    };
    const Way ways[] = {
        {"RestartButton", "restart", t.sceneNumber}, {"MenuButton", "back", 1}, {"HomeButton", "home", 0}};
    float x = -220;
    for (const Way& w : ways) {
        auto* b = roundButton(e, card, w.name, eng::ui::at(x, y, 170, 170), w.icon, t);
        if (t.loader) b->onClickCall(*t.loader, "LoadScene", w.number);
        x += 220;
    }
}
}  // namespace

eng::Node* buildStartPanel(eng::Engine& e, eng::Node& canvas, const PanelTargets& t,
                           const std::string& text) {
    auto [shade, card, title] = eng::kit::startPanel(e, &canvas, panel("StartPanel", text, 180, 76));
    eng::ui::makeLabel(e, card, "HowToPlay", eng::ui::at(0, 50, 720, 150),
                       "Tap, or press Space, to launch the number into the box that makes the answer.", 40,
                       eng::kit::kNavy);
    auto* play = eng::kit::playButton(e, card, "PlayButton", eng::ui::at(0, -150, 170, 170));
    // The voice-over starts first; the click then plays over it instead of being cut off by it.
    if (t.controller) play->onClickCall(*t.controller, "OnclickPlay");
    if (t.sound) play->onClickCall(*t.sound, "PlayButtonClickSound");
    play->onClickSetActive(*shade, false);
    return shade;
}

eng::ui::Button* buildPauseButton(eng::Engine& e, eng::Node& canvas, const PanelTargets& t) {
    auto* pause = roundButton(e, &canvas, "PauseButton", centredAt(1830, 990, 130, 130), "pause", t);
    if (t.controller) {
        pause->onClickCall(*t.controller, "ChangeTimeScale", 0);
        pause->onClickCall(*t.controller, "ChangeforceBool", true);
    }
    return pause;
}

eng::Node* buildPausePanel(eng::Engine& e, eng::Node& canvas, const PanelTargets& t) {
    auto [shade, card, title] = eng::kit::pausePanel(e, &canvas, panel("PausePanel", "Paused", 170, 90));
    auto* resume = roundButton(e, card, "ResumeButton", eng::ui::at(0, 20, 190, 190), "resume", t);
    if (t.controller) {
        resume->onClickCall(*t.controller, "ChangeTimeScale", 1);
        resume->onClickCall(*t.controller, "ChangeforceBool", false);
    }
    resume->onClickSetActive(*shade, false);
    leaveButtons(e, card, t, -170);
    return shade;
}

eng::Node* buildGameOverPanel(eng::Engine& e, eng::Node& canvas, const PanelTargets& t) {
    // It grows in from nothing when the game ends.
    auto [shade, card, title] =
        eng::kit::gameOverPanel(e, &canvas, panel("GameOverPanel", "Game over!", 140, 100));
    leaveButtons(e, card, t, -110);
    return shade;
}

}  // namespace multiplication
