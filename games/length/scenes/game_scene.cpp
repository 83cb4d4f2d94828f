/*
 * Builds the play scene in one pass: the table and the things on it, the controller and the
 * sounds, then two screen canvases. The controller is created before the canvases because their
 * builders store labels and nodes in its fields and point the buttons at it. Buttons name the
 * controller's methods as strings, so renaming a method means changing the string here too. The
 * ruler's numbers are on canvas order 0, the play display on 1 and the panels on 2, so an open
 * panel covers both.
 */
#include "games/length/length3_game_controller.h"
#include "games/length/length3_sound_manager.h"
#include "games/length/scenes/parts.h"
#include "games/length/scenes/scenes.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/kit/hud.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace length {

namespace {
using namespace parts;
namespace kit = eng::kit;
namespace ui = eng::ui;
const std::string kArt = "games/length/art/";

// The task along the top; lives, score and pause in the corner left of the ruler; Submit right of it; the
// verdict under the ruler.
void hud(eng::Engine& e, Length3_GameController& game) {
    eng::Node* canvas = overlay(e, "Hud", 1);
    auto* strip =
        ui::makeImage(e, canvas, "TaskStrip", ui::anchoredAt({0.5f, 1}, {0, 0}, {1920, 80}), "", kit::kCream);
    // The strip only shows the task, so it is kept from catching the pointer.
    strip->raycastTarget = false;
    game.txt = kit::label(e, &strip->node(), "Task", ui::at(0, -2, 1800, 70), "", {.size = 48});

    // The hearts are 84 wide and stand 94 apart, which leaves a gap of 10. They enter life in the
    // order the row returns them.
    for (eng::Node* heart :
         kit::heartsRow(e, canvas, ui::anchoredAt({0, 0}, {24, 276}, {84, 84}),
                        {.name = "Life", .firstNumber = 0, .step = 94, .picture = kArt + "heart.svg"}))
        game.life.push_back(heart);
    kit::picture(e, canvas, "ScoreStar", ui::anchoredAt({0, 0}, {24, 170}, {84, 84}), kArt + "star.svg");
    game.Score =
        kit::label(e, canvas, "Score", ui::anchoredAt({0, 0}, {120, 170}, {170, 84}), "0", {.size = 64});
    // Left alignment keeps the first digit beside the star as the score grows, and without
    // wrapping a long score stays on one line.
    game.Score->alignment = ui::TextAlign::Left;
    game.Score->wrap = false;

    kit::roundButton(e, canvas, "PauseButton", ui::anchoredAt({0, 0}, {30, 24}, {120, 120}),
                     {.icon = "pause", .call = {&game, "PauseGame"}});

    // The controller is handed this rect, not the button, so whatever it does to OptionPanel takes
    // Submit along as its child.
    eng::Node* options =
        ui::makeRect(e, canvas, "OptionPanel", ui::anchoredAt({1, 0}, {-20, 150}, {290, 140}));
    kit::textButton(e, options, "SubmitButton", ui::at(0, 0, 290, 140), "Submit", {.size = 56},
                    {&game, "SubmitButton"});
    game.OptionPanel = options;

    game.Result =
        kit::label(e, canvas, "Result", ui::anchoredAt({0.5f, 0}, {0, 6}, {1000, 110}), "", {.size = 84});
    game.Result->wrap = false;
}

// The row both cards share; y is its height on the card, so each panel can fit it under its own
// content. Measured from the card's middle the buttons reach from -305 to 340, inside a card 900
// wide.
void leaveButtons(eng::Engine& e, eng::Node* card, Length3_GameController& game, float y) {
    kit::roundButton(e, card, "RestartButton", ui::at(-230, y, 150, 150),
                     {.icon = "restart", .call = {&game, "RestartLevel"}});
    kit::roundButton(e, card, "HomeButton", ui::at(-60, y, 150, 150),
                     {.icon = "home", .call = {&game, "Home"}});
    kit::textButton(e, card, "HowToPlayButton", ui::at(190, y, 300, 110), "How to play", {.size = 44},
                    {&game, "HowToPlay"});
}

void panels(eng::Engine& e, Length3_GameController& game) {
    eng::Node* canvas = overlay(e, "Panels", 2);
    // Both panels start as copies of this look, so a change of card size or title place here moves
    // both. Check the button rows and score labels against it, as their places are fixed numbers.
    const kit::Panel look{
        .card = ui::at(0, 0, 900, 600), .titlePlace = ui::at(0, 165, 700, 96), .titleStyle = {.size = 80}};

    kit::Panel pause = look;
    pause.name = "PausePanel";
    pause.title = "Paused";
    kit::PanelParts paused = kit::pausePanel(e, canvas, pause);
    kit::roundButton(e, paused.card, "ResumeButton", ui::at(0, 30, 170, 170),
                     {.icon = "resume", .call = {&game, "Resume"}});
    leaveButtons(e, paused.card, game, -140);
    // Content is built on the card, but the controller keeps the root, which holds the panel as a
    // whole.
    game.PausePanel = paused.root;

    // Time stands still when the last life goes, so nothing could grow the panel in.
    kit::Panel over = look;
    over.name = "GameOverPanel";
    over.title = "Game over!";
    over.appearAtOnce = true;
    kit::PanelParts ended = kit::gameOverPanel(e, canvas, over);
    // Both score lines start empty and are kept by the controller, since their numbers are not
    // known when the scene is built.
    game.GO_Score = kit::label(e, ended.card, "GO_Score", ui::at(0, 75, 700, 76), "", {.size = 58});
    game.GO_Highscore = kit::label(e, ended.card, "GO_Highscore", ui::at(0, 0, 700, 76), "", {.size = 58});
    leaveButtons(e, ended.card, game, -122);
    game.GameOverPanel = ended.root;
}
}  // namespace

void buildGame(eng::Engine& e) {
    buildTable(e);
    for (const ThingToMeasure& thing : thingsToMeasure()) buildThing(e, thing);

    auto* game = e.createNode("GameController")->add<Length3_GameController>();
    eng::Node* sounds = e.createNode("SoundManager");
    // The source shares the manager's node, because the manager plays through the source found on
    // its own node.
    sounds->add<eng::AudioSource>();
    sounds->add<Length3_SoundManager>();

    hud(e, *game);
    panels(e, *game);
}

}  // namespace length
