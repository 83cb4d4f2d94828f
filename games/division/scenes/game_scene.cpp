/*
 * Builds the play scene and wires it to a single LevelManger. The world comes first: physics,
 * camera and ground, spawn points, then the sheep template and five farm sets. After that the
 * heads-up display and the three cards are laid over it on two canvases. Labels, hearts, the timer
 * bar and card roots are stored in the manager's fields, while buttons reach it by operation name.
 * The manager must therefore exist before either canvas is filled.
 */
#include "games/division/level_manger.h"
#include "games/division/scenes/field.h"
#include "games/division/scenes/parts.h"
#include "games/division/scenes/scenes.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/kit/hud.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/physics3d/physics3d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace division {

namespace {
using parts::px;
namespace kit = eng::kit;
namespace ui = eng::ui;
using field::kArt;
using field::kSounds;

// Stores in lm each widget whose content changes during play; the labels start empty. Buttons name
// their operation in a string, so the compiler cannot catch a name that LevelManger lacks.
void hud(eng::Engine& e, LevelManger& lm) {
    eng::Node* canvas = ui::makeCanvas(e, "Hud", 1);

    // What the question is, top left.
    auto* counts = kit::picture(e, canvas, "CountsPlate", px(300, 960, 560, 210), kit::art("button_panel"));
    // The plate's face ends above its rim, a seventh of its height from the bottom.
    lm.sheepText = parts::text(e, &counts->node(), "SheepText", ui::at(0, 66, 500, 50), "", 38);
    // The three lines step down by 46, from 66 to -26. The lowest box ends at -51, clear of the
    // rim: on a plate 210 high that takes 30 units, up to -75.
    lm.farmText = parts::text(e, &counts->node(), "FarmText", ui::at(0, 20, 500, 50), "", 38);
    lm.sheepLeft = parts::text(e, &counts->node(), "SheepLeft", ui::at(0, -26, 500, 50), "", 38);

    // The division, top middle.
    auto* division =
        kit::picture(e, canvas, "DivisionPlate", px(960, 960, 520, 210), kit::art("button_panel"));
    // The box runs from -73 to 97, which fills the plate's face between the rim at -75 and the top
    // at 105.
    lm.divText = parts::text(e, &division->node(), "DivText", ui::at(0, 12, 480, 170), "", 50);

    // Lives, timer and pause, top right.
    std::vector<eng::Node*> hearts =
        kit::heartsRow(e, canvas, px(1400, 1010, 84, 84), {.picture = kArt + "heart.svg"});
    // The row has to hold at least three hearts, since they are indexed without a check.
    lm.H1 = hearts[0];
    lm.H2 = hearts[1];
    lm.H3 = hearts[2];
    lm.TimerBar = kit::timerBar(e, canvas, px(1560, 920, 400, 56),
                                {.frame = kArt + "timer_frame.svg", .barPicture = kArt + "timer_bar.svg"});
    lm.timePointText = parts::text(e, canvas, "TimePoint", px(1560, 860, 300, 56), "", 44);
    kit::roundButton(e, canvas, "PauseButton", ui::anchoredAt({1, 1}, {-30, -30}, {130, 130}),
                     {.icon = "pause", .call = {&lm, "Pause"}});

    kit::textButton(e, canvas, "SubmitButton", px(1750, 78, 300, 120), "Submit", {.size = 58},
                    {&lm, "Submit"});
}

// The title keeps 134 units below the card's top edge whatever the height: its centre is at 226 on
// a card 720 high and at 146 on one 560 high.
kit::Panel card(const std::string& name, const std::string& title, float height = 720) {
    return {.name = name,
            .card = ui::at(0, 0, 1000, height),
            .title = title,
            .titlePlace = ui::at(0, height / 2 - 134, 800, 100),
            .titleStyle = {.size = 76},
            // Every card here shows as the time scale goes to 0, where nothing could grow it in.
            .appearAtOnce = true};
}

void panels(eng::Engine& e, LevelManger& lm) {
    eng::Node* canvas = ui::makeCanvas(e, "Panels", 2);

    kit::PanelParts right = kit::gameOverPanel(e, canvas, card("CorrectScreen", "Well done!"));
    lm.correctDivision = parts::text(e, right.card, "CorrectDivision", ui::at(0, 78, 860, 130), "", 50);
    lm.correctS = parts::text(e, right.card, "CorrectS", ui::at(0, -28, 700, 60), "", 44);
    lm.correctHS = parts::text(e, right.card, "CorrectHS", ui::at(0, -82, 700, 60), "", 44);
    kit::textButton(e, right.card, "NextButton", ui::at(0, -184, 320, 112), "Next", {.size = 56},
                    {&lm, "Next"});
    lm.correctScreen = right.root;

    kit::PanelParts wrong = kit::gameOverPanel(e, canvas, card("IncorrectScreen", "Not quite!"));
    lm.incoCorrectDivision =
        parts::text(e, wrong.card, "IncoCorrectDivision", ui::at(0, 78, 860, 130), "", 50);
    lm.incorrectS = parts::text(e, wrong.card, "IncorrectS", ui::at(0, -28, 700, 60), "", 44);
    lm.incorrectHS = parts::text(e, wrong.card, "IncorrectHS", ui::at(0, -82, 700, 60), "", 44);
    // Retry and Restart fill the same rectangle, so only one of them should be active at a time.
    // Both nodes go to lm so that either can be hidden.
    lm.again = &kit::textButton(e, wrong.card, "RetryButton", ui::at(-60, -184, 360, 112), "Try again",
                                {.size = 52}, {&lm, "Retry"})
                    ->node();
    lm.restart = &kit::textButton(e, wrong.card, "RestartButton", ui::at(-60, -184, 360, 112), "Restart",
                                  {.size = 52}, {&lm, "Restart"})
                      ->node();
    kit::roundButton(e, wrong.card, "MenuButton", ui::at(250, -184, 124, 124),
                     {.icon = "home", .call = {&lm, "MainMenu"}});
    lm.incorrectScreen = wrong.root;

    kit::PanelParts paused = kit::pausePanel(e, canvas, card("PauseScreen", "Paused", 560));
    kit::roundButton(e, paused.card, "ResumeButton", ui::at(-120, -50, 190, 190),
                     {.icon = "resume", .call = {&lm, "Resume"}});
    kit::roundButton(e, paused.card, "MenuButton", ui::at(120, -50, 190, 190),
                     {.icon = "home", .call = {&lm, "MainMenu"}});
    lm.pauseScreen = paused.root;
}
}  // namespace

void buildGame(eng::Engine& e) {
    e.system<eng::Physics3D>();
    field::buildCameraAndGround(e);

    // Both rows start at the same x and lie 0.35 apart in depth, more than a sheep's size of 0.24.
    eng::Node* spawn1 = e.createNode("SpawnPoint1");
    spawn1->setLocalPosition({field::kRowX, 0, field::kRow1Z});
    eng::Node* spawn2 = e.createNode("SpawnPoint2");
    spawn2->setLocalPosition({field::kRowX, 0, field::kRow2Z});

    eng::Node* manager = e.createNode("LevelManager");
    // The scene's own sound: a word of welcome on the first start after the menu.
    auto* own = manager->add<eng::AudioSource>();
    own->setClip(eng::loadClip(e, kSounds, "welcome"));
    own->setPlayOnAwake(true);
    auto* lm = manager->add<LevelManger>();
    lm->spawnPoint1 = spawn1;
    lm->spawnPoint2 = spawn2;
    lm->sheep = field::buildSheepTemplate(e);
    // The root x for 2 to 6 farms, which must match where the manager puts each set. buildFarmSet
    // subtracts it out again: for farm 1 of 3 the centre is -1.59 and the root -0.37, so the local
    // x is 1.22, and the half turn gives -0.37 - 1.22 = -1.59.
    const float xs[] = {0, -0.37f, -0.9f, -1.26f, -1.77f};
    eng::Ref<eng::Node>* sets[] = {&lm->farm2, &lm->farm3, &lm->farm4, &lm->farm5, &lm->farm6};
    // Entry m - 2 serves m farms in both arrays, so they must keep the same order and length.
    for (int m = 2; m <= 6; ++m) *sets[m - 2] = field::buildFarmSet(e, m, xs[m - 2]);

    // Unlike the welcome, this clip is not set to play on awake.
    eng::Node* timeUp = e.createNode("IncoAudio");
    timeUp->add<eng::AudioSource>()->setClip(eng::loadClip(e, kSounds, "time_up"));
    lm->IncoAudio = timeUp;

    hud(e, *lm);
    panels(e, *lm);
}

}  // namespace division
