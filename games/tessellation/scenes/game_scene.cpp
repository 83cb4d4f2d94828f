/*
 * Builds the play scene in code: camera, sky, the level manager with its level templates, two
 * sound sources, the bar along the top and the result screens. The manager is made early because
 * the later steps write what they build into its fields, and the buttons call back into it by
 * handler name. Three canvases are made here, with orders -10, 1 and 2, so the screens lie over
 * the top bar and the sky lies behind both.
 */
#include <string>

#include "games/tessellation/scenes/scenes.h"
#include "games/tessellation/tess2_level_manager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/kit/hud.h"
#include "platform/kit/look.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/render/camera.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace tessellation {

namespace {
namespace kit = eng::kit;
namespace ui = eng::ui;
// Ends in a slash because file names are joined straight onto it; kSounds has none, as loadClip
// takes the folder and the clip name apart.
const std::string kArt = "games/tessellation/art/";
const std::string kSounds = "games/tessellation/sounds";
// A card 560 high centred here runs from 25 down to -535, which takes in the palette's viewport,
// from -212 to -492.
constexpr float kResultY = -255;

// Behind the level: the sky, drawn through the main camera under the level's canvas.
void background(eng::Engine& e) {
    eng::Node* canvas = ui::makeCanvas(e, "Background", -10);
    canvas->get<ui::Canvas>()->renderMode = ui::RenderMode::ScreenCamera;
    kit::picture(e, canvas, "Sky", ui::fill(), kArt + "background.svg");
}

// Along the top: pause, the hearts, the timer bar with the time points, Submit.
void hud(eng::Engine& e, Tess2LevelManager& m) {
    eng::Node* canvas = ui::makeCanvas(e, "Hud", 1);
    ui::Image* strip = ui::makeImage(e, canvas, "TopStrip", ui::anchoredAt({0.5f, 1}, {0, 0}, {1920, 116}),
                                     "", eng::Color{1, 0.957f, 0.863f, 0.92f});
    // A mere backdrop: it must not catch the pointer over its whole width.
    strip->raycastTarget = false;
    kit::roundButton(e, canvas, "PauseButton", ui::anchoredAt({0, 1}, {24, -8}, {100, 100}),
                     {.icon = "pause"})
        ->onClickCall(m, "Pause");
    // The indexes below are not checked, so the row's default options must give at least three
    // hearts.
    std::vector<eng::Node*> hearts = kit::heartsRow(e, canvas, ui::anchoredAt({0, 1}, {150, -14}, {88, 88}),
                                                    {.picture = kArt + "heart.svg"});
    m.H1 = hearts[0];
    m.H2 = hearts[1];
    m.H3 = hearts[2];

    m.TimerBar = kit::timerBar(e, canvas, ui::anchoredAt({0.5f, 1}, {-40, -30}, {760, 56}),
                               {.frameColor = kit::kNavy, .bar = ui::fill(6), .barColor = kit::kGrass});
    m.timePointText = kit::label(e, canvas, "TimePoints", ui::anchoredAt({0.5f, 1}, {420, -20}, {160, 76}),
                                 "+ 3", {.size = 60});

    // Handlers are named by strings, so the compiler does not notice a mismatch: a method renamed
    // in the manager must be renamed here too, with the same capitals.
    kit::textButton(e, canvas, "SubmitButton", ui::anchoredAt({1, 1}, {-24, -10}, {300, 96}), "Submit",
                    {.size = 54})
        ->onClickCall(m, "submit");
}

// A result card stands low, over the palette, so that the picture stays in sight above it. Its text and
// buttons keep inside the dashed edge of its cream face: from 185 above the middle to 160 below it.
kit::Panel card(const std::string& name, const std::string& title, float y = 0) {
    // Places are measured from the card's middle. The title reaches 140 + 42 = 182, just inside
    // the upper limit of 185.
    return {.name = name,
            .card = ui::at(0, y, 860, 560),
            .title = title,
            .titlePlace = ui::at(0, 140, 660, 84),
            .titleStyle = {.size = 72},
            // Every card here shows as the time scale goes to 0, where nothing could grow it in.
            .appearAtOnce = true};
}

// The score and the high score, side by side on one row.
void scores(eng::Engine& e, eng::Node* card, float y, eng::Ref<ui::Label>& score, eng::Ref<ui::Label>& best) {
    // Both labels start empty and are handed back through the references, so each result card
    // gives the manager its own pair. At 320 wide they run from -325 to -5 and from 5 to 325.
    score = kit::label(e, card, "Score", ui::at(-165, y, 320, 60), "", {.size = 46});
    best = kit::label(e, card, "Highscore", ui::at(165, y, 320, 60), "", {.size = 46});
}

void screens(eng::Engine& e, Tess2LevelManager& m) {
    eng::Node* canvas = ui::makeCanvas(e, "Screens", 2);

    kit::PanelParts paused = kit::pausePanel(e, canvas, card("PauseScreen", "Paused"));
    kit::roundButton(e, paused.card, "ResumeButton", ui::at(-110, -40, 170, 170), {.icon = "resume"})
        ->onClickCall(m, "Resume");
    kit::roundButton(e, paused.card, "MenuButton", ui::at(110, -40, 170, 170), {.icon = "home"})
        ->onClickCall(m, "MainMenu");
    // The buttons hang on the card, but the manager is given the panel's root.
    m.pauseScreen = paused.root;

    kit::PanelParts won = kit::gameOverPanel(e, canvas, card("CorrectScreen", "Well done!", kResultY));
    scores(e, won.card, 45, m.correctS, m.correctHS);
    kit::textButton(e, won.card, "NextButton", ui::at(-80, -95, 320, 100), "Next", {.size = 56})
        ->onClickCall(m, "Next");
    kit::roundButton(e, won.card, "MenuButton", ui::at(190, -95, 110, 110), {.icon = "home"})
        ->onClickCall(m, "MainMenu");
    m.correctScreen = won.root;

    kit::PanelParts lost = kit::gameOverPanel(e, canvas, card("IncorrectScreen", "Not quite!", kResultY));
    // The extra line takes the space from 104 down to 52, so the scores sit at 18 here, not 45 as
    // on the other card: their top edge is then 48.
    m.incorrectWhy = kit::label(e, lost.card, "Why", ui::at(0, 78, 660, 52), "", {.size = 42, .bold = false});
    scores(e, lost.card, 18, m.incorrectS, m.incorrectHS);
    // This button and Restart have the same place and size, so just one may show at a time; the
    // manager gets both nodes to choose between them.
    ui::Button* again = kit::textButton(e, lost.card, "TryAgainButton", ui::at(-80, -95, 360, 100),
                                        "Try again", {.size = 52});
    again->onClickCall(m, "TryAgain");
    m.again = &again->node();
    ui::Button* restart =
        kit::textButton(e, lost.card, "RestartButton", ui::at(-80, -95, 360, 100), "Restart", {.size = 52});
    restart->onClickCall(m, "Restart");
    m.restart = &restart->node();
    kit::roundButton(e, lost.card, "MenuButton", ui::at(210, -95, 110, 110), {.icon = "home"})
        ->onClickCall(m, "MainMenu");
    m.incorrectScreen = lost.root;
}
}  // namespace

void buildGameScene(eng::Engine& e) {
    eng::makeMainCamera(e, 5.4f, kit::kSky);
    background(e);

    eng::Node* managerNode = e.createNode("LevelManager");
    auto* m = managerNode->add<Tess2LevelManager>();
    // Pushed in the order of the plans, so an index into Levels is also an index into
    // levelPlans().
    for (const LevelPlan& plan : levelPlans()) m->Levels.push_back(buildLevelTemplate(e, plan));

    eng::Node* timeUp = e.createNode("TimeUpSound");
    auto* inco = timeUp->add<eng::AudioSource>();
    inco->setClip(eng::loadClip(e, kSounds, "time_up"));
    // Without this the time-up sound would play as the scene opens.
    inco->setPlayOnAwake(false);
    m->IncoAudio = inco;
    auto* ins = e.createNode("InstructionSound")->add<eng::AudioSource>();
    ins->setPlayOnAwake(false);
    m->insAudio = ins;

    // Both calls fill in fields of the manager, so it has to exist by now.
    hud(e, *m);
    screens(e, *m);
}

}  // namespace tessellation
