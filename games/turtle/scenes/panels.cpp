/*
 * Builds the start, pause and game-over panels and the pause button, and connects their buttons to
 * the scripts in PanelTargets. The kit supplies each panel as a full shade with a card on it;
 * buttons and text go on the card, while the shade is returned and switched on or off, so the
 * whole panel shows or hides at once. The pause button and the resume button are a pair: one sets
 * the time scale to 0 and shows the panel, the other sets it to 1 and hides it.
 */
#include "platform/kit/panels.h"

#include <string>

#include "games/turtle/scenes/layout.h"
#include "games/turtle/scenes/parts.h"
#include "games/turtle/score_manager_script.h"
#include "games/turtle/turt_controller_script.h"
#include "games/turtle/turt_load_scene_script.h"
#include "games/turtle/turt_sound_manager_script.h"
#include "platform/core/engine.h"
#include "platform/kit/parts.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace turtle {

namespace {
// Play again, the game's menu and the app's home, in a row along the card's foot.
void leaveButtons(eng::Engine& e, eng::Node* card, const PanelTargets& t, float y) {
    // 1 and 2 are the loader's scene numbers, the play scene and the game's menu. LoadScene puts
    // the time scale back to 1, so leaving from the pause panel needs no resume first.
    eng::kit::leaveRow(e, card, *t.loader,
                       {.restart = 1, .menu = 2, .y = y, .look = buttonLook("", t.sound)});
}
}  // namespace

// With no work given, the button gets its look and click sound but an empty call.
eng::kit::RoundButton buttonLook(std::string icon, TurtSoundManagerScript* click, eng::kit::Call work) {
    return {.icon = std::move(icon),
            .iconSize = 0.6f,
            .click = {click, "PlayButtonClickSound"},
            .call = std::move(work)};
}

eng::Node* buildStartPanel(eng::Engine& e, eng::Node& canvas, const PanelTargets& t) {
    auto [shade, card, title] =
        eng::kit::startPanel(e, &canvas, eng::kit::widePanel("StartPanel", "Name the turtle", 180, 76));
    eng::ui::makeLabel(
        e, card, "HowToPlay", eng::ui::at(0, 40, 740, 170),
        "Creatures are crawling to the water. Tap the sign with the name of each one before it "
        "gets there!",
        40, eng::kit::kNavy);
    auto* play = eng::kit::playButton(e, card, "PlayButton", eng::ui::at(0, -150, 170, 170));
    // A missing sound or controller only drops its own call; the panel still closes.
    if (t.sound) play->onClickCall(*t.sound, "PlayButtonClickSound");
    if (t.controller) play->onClickCall(*t.controller, "OnclickPlayButton");
    play->onClickSetActive(*shade, false);
    return shade;
}

// The panel must already be built, as the button holds on to it as the thing to show.
eng::Node* buildPauseButton(eng::Engine& e, eng::Node& canvas, const PanelTargets& t, eng::Node& pausePanel) {
    auto* pause = eng::kit::roundButton(e, &canvas, "PauseButton",
                                        eng::ui::fromCorner(layout::kPauseAt.x, layout::kPauseAt.y, 130, 130),
                                        buttonLook("pause", t.sound, {t.controller, "ChangeTimescale", 0}));
    pause->onClickSetActive(pausePanel, true);
    return &pause->node();
}

eng::Node* buildPausePanel(eng::Engine& e, eng::Node& canvas, const PanelTargets& t) {
    auto [shade, card, title] =
        eng::kit::pausePanel(e, &canvas, eng::kit::widePanel("PausePanel", "Paused", 170, 90));
    auto* resume = eng::kit::roundButton(e, card, "ResumeButton", eng::ui::at(0, 20, 190, 190),
                                         buttonLook("resume", t.sound, {t.controller, "ChangeTimescale", 1}));
    resume->onClickSetActive(*shade, false);
    leaveButtons(e, card, t, -170);
    return shade;
}

eng::Node* buildGameOverPanel(eng::Engine& e, eng::Node& canvas, const PanelTargets& t,
                              ScoreManagerScript* score) {
    // It grows in from nothing when the game ends.
    auto [shade, card, title] =
        eng::kit::gameOverPanel(e, &canvas, eng::kit::widePanel("GameOverPanel", "Game over!", 140, 100));
    // This text stands if the game ends without a point; otherwise IncreaseScore rewrites it at
    // each point.
    eng::ui::Label* line =
        eng::kit::label(e, card, "FinalScore", eng::ui::at(0, 30, 700, 90), "Score: 0", {.size = 64});
    if (score) score->finalScore = line;
    leaveButtons(e, card, t, -110);
    return shade;
}

}  // namespace turtle
