#include <string>

#include "games/multiplication/load_scene_script2.h"
#include "games/multiplication/mul_controller_script_lvl2.h"
#include "games/multiplication/mul_score_manager_lvl2.h"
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
// A panel over the whole play: a navy shade that keeps every tap off the controls beneath, and a card with
// a title.
eng::kit::Panel panel(const char* name, const std::string& title, float titleY, float titleSize) {
    eng::kit::Panel p = eng::kit::widePanel(name, title, titleY, titleSize);
    p.shade = eng::Color{0.12f, 0.16f, 0.29f, 0.45f};
    return p;
}

// Play again, the game's menu and the app's home, in a row along the card's foot.
void leaveButtons(eng::Engine& e, eng::Node* card, const PanelTargets& t, float y) {
    eng::kit::leaveRow(e, card, *t.loader,
                       {.restart = t.sceneNumber, .menu = 1, .y = y, .look = buttonLook("", t.sound)});
}
}  // namespace

eng::kit::RoundButton buttonLook(std::string icon, SoundManager2* click, eng::kit::Call work) {
    return {.icon = std::move(icon),
            .iconSize = 0.6f,
            .click = {click, "PlayButtonClickSound"},
            .call = std::move(work)};
}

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
    auto* pause = eng::kit::roundButton(e, &canvas, "PauseButton", eng::ui::fromCorner(1830, 990, 130, 130),
                                        buttonLook("pause", t.sound, {t.controller, "ChangeTimeScale", 0}));
    pause->onClickCall(*t.controller, "ChangeforceBool", true);
    return pause;
}

eng::Node* buildPausePanel(eng::Engine& e, eng::Node& canvas, const PanelTargets& t) {
    auto [shade, card, title] = eng::kit::pausePanel(e, &canvas, panel("PausePanel", "Paused", 170, 90));
    auto* resume = eng::kit::roundButton(e, card, "ResumeButton", eng::ui::at(0, 20, 190, 190),
                                         buttonLook("resume", t.sound, {t.controller, "ChangeTimeScale", 1}));
    resume->onClickCall(*t.controller, "ChangeforceBool", false);
    resume->onClickSetActive(*shade, false);
    leaveButtons(e, card, t, -170);
    return shade;
}

eng::Node* buildGameOverPanel(eng::Engine& e, eng::Node& canvas, const PanelTargets& t) {
    // It grows in from nothing when the game ends.
    auto [shade, card, title] =
        eng::kit::gameOverPanel(e, &canvas, panel("GameOverPanel", "Game over!", 140, 100));
    eng::ui::Label* line =
        eng::kit::label(e, card, "FinalScore", eng::ui::at(0, 30, 700, 90), "Score: 0", {.size = 64});
    if (t.score) t.score->finalScore = line;
    leaveButtons(e, card, t, -110);
    return shade;
}

}  // namespace multiplication
