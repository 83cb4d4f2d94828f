/*
 * Builds the play scene and wires it to its GameController. The settings are checked first, then
 * the world, the controller, the board, the shelf, the controls and the screens are made, and the
 * nodes and labels the controller drives are stored in its fields. Buttons reach the controller
 * through the names of its registered operations. What is visible at any moment is left to the
 * controller, whose start hides the screens, the lives and the controls until play begins.
 */
#include <stdexcept>
#include <string>

#include "games/placevalue/game_controller.h"
#include "games/placevalue/scenes/assets.h"
#include "games/placevalue/scenes/layout.h"
#include "games/placevalue/scenes/parts.h"
#include "games/placevalue/scenes/scenes.h"
#include "games/placevalue/sound_manager_pv.h"
#include "platform/audio/audio_source.h"
#include "platform/kit/hud.h"
#include "platform/kit/look.h"
#include "platform/kit/music.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace placevalue {

namespace {

using parts::px;

// The play display along the top: score, timer with its bonus, lives and the pause control.
eng::Node* buildDisplay(eng::Engine& e, eng::Node& canvas, GameController& gc) {
    // The whole display hangs under this one node, so the controller can hide it with a single
    // call when the game pauses or ends.
    eng::Node* ui = eng::ui::makeRect(e, &canvas, "PlayDisplay", eng::ui::fill());

    auto* pill = parts::picture(e, ui, "ScorePlate", px(190, 1010, 300, 96), eng::kit::art("button_panel"));
    pill->color = parts::kCream;
    parts::picture(e, &pill->node(), "ScoreJar", eng::ui::at(-95, 4, 70, 70), parts::jarPicture(0));
    // The text starts empty here and in the labels below, because the controller writes it while
    // the game runs.
    gc.MainScore = parts::label(e, &pill->node(), "MainScore", eng::ui::at(30, 4, 170, 80), "", 60);
    gc.MainScore->bold = true;
    gc.MainScore->wrap = false;

    gc.TimerBar = eng::kit::timerBar(e, ui, px(860, 1010, 640, 80),
                                     {.frame = kArt + "timer_frame.svg", .bar = eng::ui::at(0, 0, 596, 40)});
    auto* bubble =
        parts::picture(e, ui, "BonusPlate", px(1260, 1010, 130, 90), eng::kit::art("button_panel"));
    gc.timepoint = parts::label(e, &bubble->node(), "timepoint", eng::ui::at(0, 6, 120, 80), "", 54);
    gc.timepoint->bold = true;
    gc.timepoint->wrap = false;

    std::vector<eng::Node*> lives = eng::kit::heartsRow(
        e, ui, px(1450, 1010, 84, 84), {.name = "Life", .step = 95, .picture = kArt + "honey_drop.svg"});
    // The row must hold at least three hearts, as the indexes are not checked. The controller
    // hides life3 first, so the hearts go from the end of the row.
    gc.life1 = lives[0];
    gc.life2 = lives[1];
    gc.life3 = lives[2];

    eng::kit::roundButton(e, ui, "PauseButton", px(1840, 1005, 120, 120),
                          {.icon = "pause", .call = {&gc, "PauseGame"}});
    return ui;
}

// The controls both screens share: play again, the game's home and the tutorial.
void leaveButtons(eng::Engine& e, eng::Node* card, GameController& gc, float y) {
    // The positions count from the middle of the card: the two round buttons cover x from -325 to
    // -175 and from -145 to 5, and the plate from 40 to 320. All fit in a card 880 wide, which
    // reaches 440 to each side.
    eng::kit::roundButton(e, card, "RestartButton", eng::ui::at(-250, y, 150, 150),
                          {.icon = "restart", .call = {&gc, "RestartLevel"}});
    eng::kit::roundButton(e, card, "HomeButton", eng::ui::at(-70, y, 150, 150),
                          {.icon = "home", .call = {&gc, "HomeButton"}});
    parts::plateButton(e, card, "HowToPlayButton", eng::ui::at(180, y, 280, 110), "How to play", 40,
                       {&gc, "HowToPlayBut"});
}

eng::Node* buildPauseScreen(eng::Engine& e, eng::Node& canvas, GameController& gc) {
    eng::kit::PanelParts paused =
        eng::kit::pausePanel(e, &canvas, parts::panel("PauseScreen", {880, 600}, "Paused"));
    eng::Node* card = paused.card;
    eng::kit::roundButton(e, card, "ResumeButton", eng::ui::at(0, 20, 170, 170),
                          {.icon = "resume", .call = {&gc, "Resume"}});
    leaveButtons(e, card, gc, -150);
    // The contents hang on the card, but the root is returned, so that showing or hiding it takes
    // the whole panel along.
    return paused.root;
}

eng::Node* buildGameOverScreen(eng::Engine& e, eng::Node& canvas, GameController& gc) {
    eng::kit::Panel look = parts::panel("GameOverScreen", {880, 660}, "Game over!");
    look.appearAtOnce = true;  // the game stands still at time scale 0 from its end on
    eng::kit::PanelParts over = eng::kit::gameOverPanel(e, &canvas, look);
    eng::Node* card = over.card;
    // Both labels are filled by GameOver, which writes the final and the best score as the screen
    // opens.
    gc.GameOverScore = parts::label(e, card, "GameOverScore", eng::ui::at(0, 60, 700, 80), "", 64);
    gc.GameOverScore->bold = true;
    gc.HighScore = parts::label(e, card, "HighScore", eng::ui::at(0, -30, 700, 70), "", 54);
    leaveButtons(e, card, gc, -150);
    return over.root;
}

}  // namespace

void buildGameScene(eng::Engine& e, const GameSettings& settings) {
    // Written as a negated test so that NaN is refused too, which maxTime <= 0 would let through.
    // It comes before anything is created, so a refused setting leaves no half-built scene behind.
    if (!(settings.maxTime > 0))
        throw std::invalid_argument("the time for a question must be above 0 seconds, not " +
                                    std::to_string(settings.maxTime));

    parts::World world = parts::buildWorld(e);

    eng::Node* canvas = eng::ui::makeCanvas(e, "Canvas");
    // Created before the controls and screens because their buttons need it as the target of their
    // calls. Its references are filled in step by step below.
    auto* gc = e.createNode("GameController")->add<GameController>();
    gc->MaxTime = settings.maxTime;
    gc->animator = world.bear;
    gc->PotEmpty = world.potEmpty;
    gc->PotFull = world.potFull;

    eng::Node* prompt = nullptr;
    // The board gives back two parts: the label for the number as its result, and the prompt
    // through the pointer. They are kept apart because the controller hides the prompt while the
    // label shows the verdict.
    gc->Number = parts::buildBoard(e, *canvas, "Make this number", &prompt);
    gc->NumText = prompt;

    parts::Shelf shelf = parts::buildShelf(e, *canvas);
    // Places run 0 ones, 1 tens, 2 hundreds throughout. Swapping two entries here would show a
    // tap's count under the wrong jars.
    gc->Scoretxt1 = shelf.counts[0];
    gc->Scoretxt2 = shelf.counts[1];
    gc->Scoretxt3 = shelf.counts[2];
    // Pointers to the controller's fields, so the loop can fill all 27 from the shelf: jars[1][4]
    // goes to Thoney5. The order must match the controller's own tables, which pick the jar to
    // hide by its number.
    eng::Ref<eng::Node>* rows[3][9] = {{&gc->Ohoney1, &gc->Ohoney2, &gc->Ohoney3, &gc->Ohoney4, &gc->Ohoney5,
                                        &gc->Ohoney6, &gc->Ohoney7, &gc->Ohoney8, &gc->Ohoney9},
                                       {&gc->Thoney1, &gc->Thoney2, &gc->Thoney3, &gc->Thoney4, &gc->Thoney5,
                                        &gc->Thoney6, &gc->Thoney7, &gc->Thoney8, &gc->Thoney9},
                                       {&gc->Hhoney1, &gc->Hhoney2, &gc->Hhoney3, &gc->Hhoney4, &gc->Hhoney5,
                                        &gc->Hhoney6, &gc->Hhoney7, &gc->Hhoney8, &gc->Hhoney9}};
    for (size_t place = 0; place < 3; ++place)
        for (size_t k = 0; k < 9; ++k) *rows[place][k] = shelf.jars[place][k];

    gc->Total = parts::label(e, canvas, "Total", px(layout::kPlateAt.x, layout::kPlateAt.y, 150, 80), "", 60);
    gc->Total->bold = true;
    gc->Total->wrap = false;

    // The row that holds the controls becomes ButtonCanvas, so hiding that one node takes the
    // controls away between the end of play and a restart.
    gc->ButtonCanvas = parts::buildControls(e, *canvas, gc).row;
    gc->ui = buildDisplay(e, *canvas, *gc);
    gc->PauseScreen = buildPauseScreen(e, *canvas, *gc);
    gc->gameoverscreen = buildGameOverScreen(e, *canvas, *gc);

    // Templates to copy from: each accepted tap instantiates the one for its place, at the point
    // set in jar_places.h.
    gc->Honey = parts::makeJarTemplate(e, 0);
    gc->Honey1 = parts::makeJarTemplate(e, 1);
    gc->Honey2 = parts::makeJarTemplate(e, 2);
    // A fourth jar that no operation reads: the scene keeps it, as its controller expects one.
    gc->Honey3 = parts::makeJarTemplate(e, 2);

    // The controller keeps no reference to this node, as it plays its sounds through the static
    // SoundManagerPV::PlayAudio. The source and the manager share one node.
    eng::Node* sound = e.createNode("SoundManager");
    sound->add<eng::AudioSource>();
    sound->add<SoundManagerPV>();

    eng::kit::music(e, "GameMusic", {.folder = kSounds});
}

}  // namespace placevalue
