/*
 * Builds the UFO level's scene. The controller and score scripts are created first, because the
 * helpers take them by reference and store the nodes, labels and buttons they make in the scripts'
 * fields. Three overlay canvases stack by sorting order: the field at 0, the hud at 1 and the
 * game-over panel at 2. Control comes back through the buttons, which are bound to controller
 * methods by name; pause and resume also switch the pause panel on and off.
 */
#include "games/fractions/scenes/level3_scene.h"

#include <string>

#include "games/fractions/controller_script_lvl3.h"
#include "games/fractions/scenes/level3_ufo_templates.h"
#include "games/fractions/scenes/ui_parts.h"
#include "games/fractions/score_manager_lvl3.h"
#include "games/fractions/sound_manager_lvl3.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/kit/hud.h"
#include "platform/kit/music.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/render/camera.h"
#include "platform/ui/rect.h"

namespace fractions {

namespace {

using parts::element;
namespace ui = eng::ui;
namespace kit = eng::kit;

// Play and resume share this size and the place below. Resume starts at scale 0, so the two do not
// cover each other when the level opens.
constexpr float kPlaySize = 250;
constexpr float kButtonSize = 160;
constexpr eng::Vec2 kPlayAt{0, -20};
constexpr eng::Vec2 kHomeAt{-300, -20};

// Near a corner of the screen but pivoting on its centre: these shrink, grow and shake about their middle.
ui::Place cornerPlace(eng::Vec2 corner, eng::Vec2 centreOffset, eng::Vec2 size) {
    // Both anchors sit on the corner, so the size stays fixed whatever the screen's shape, and the
    // offset runs from the corner to the element's centre. The first life, 110 wide at {85, -79},
    // starts 85 - 55 = 30 from the left edge and 79 - 55 = 24 below the top.
    ui::Place p;
    p.anchorMin = p.anchorMax = corner;
    p.position = centreOffset;
    p.size = size;
    return p;
}

void sounds(eng::Engine& e) {
    eng::Node* n = e.createNode("SoundManager");
    n->add<eng::AudioSource>();
    auto* sm = n->add<SoundManagerLvl3>();
    sm->UFOlandingsound = eng::loadClip(e, kLevel3Sounds, "ufo_landing");
    sm->dooropeningSound = eng::loadClip(e, kLevel3Sounds, "door_open");
    sm->UFOhoverSound = eng::loadClip(e, kLevel3Sounds, "ufo_hover");
    sm->whooshsound = eng::loadClip(e, kLevel3Sounds, "whoosh");
    sm->UFOtakeOffsound = eng::loadClip(e, kLevel3Sounds, "ufo_take_off");
    sm->wrongspeechvoice = eng::loadClip(e, kLevel3Sounds, "wrong_alien");
    // Speech gets a source of its own on a child node, so it can be played or stopped apart from
    // the manager's source.
    sm->speechAudioSrc = e.createNode("Speech", n)->add<eng::AudioSource>();
    kit::music(e, "GameMusic", {.folder = "games/fractions/sounds"});
}

// The field: the background holds the UFOs and their aliens, and the spots they fly and jump to.
eng::Node* field(eng::Engine& e, ControllerScriptLvl3& game) {
    eng::Node* canvas = parts::overlay(e, "Canvas", 0);
    eng::Node* bg = element(e, "Background", canvas, {}, {});
    bg->get<ui::Rect>()->stretch();
    parts::picture(bg, "games/fractions/art/space_background.svg");
    game.bgImage = bg;
    // These markers carry no picture; only their positions matter. As children of the background
    // they share its units, and worldElement gives them a node position before the first layout.
    game.UFOspawnPos = parts::worldElement(e, "UFOSpawnPos", bg, kUfoFrom, {10, 10});
    game.UFOMovePos = parts::worldElement(e, "UFOMovePos", bg, kUfoLanding, {10, 10});
    game.targetPos = parts::worldElement(e, "TargetPos", bg, kBoardingSpot, {10, 10});
    return canvas;
}

void hud(eng::Engine& e, ControllerScriptLvl3& game, ScoreManagerLvl3& score) {
    eng::Node* canvas = parts::overlay(e, "Hud", 1);
    for (int i = 0; i < 3; ++i) {
        // The centres fall at x 85, 210 and 335; a step of 125 for icons 110 wide leaves gaps of
        // 15. They are stored from left to right, so alienLives[0] is the leftmost.
        eng::Node* life = ui::makeRect(e, canvas, "Life " + std::to_string(i + 1),
                                       cornerPlace(parts::kTopLeft, {85 + 125 * float(i), -79}, {110, 110}));
        parts::picture(life, "games/fractions/art/alien_head.svg");
        game.alienLives.emplace_back(life);
    }
    score.scoreText =
        kit::scoreBoard(e, canvas, ui::anchoredAt(parts::kTopRight, {-190, -24}, {260, 120}),
                        {.textPlace = ui::at(0, 4, 220, 90), .text = "0", .style = {.size = 60}});

    auto* pause =
        parts::roundButton(e, canvas, "PauseButton", cornerPlace(parts::kTopRight, {-95, -89}, {130, 130}),
                           "pause", {&game, "OnClickPausebutton"});
    pause->node().setLocalScale({0, 0, 1});  // until play
    game.pauseButton = &pause->node();

    auto* play = kit::playButton(e, canvas, "PlayButton", ui::at(kPlayAt.x, kPlayAt.y, kPlaySize, kPlaySize));
    // The method is named in a string, which the compiler cannot check, so renaming it in the
    // controller means changing it here too.
    play->onClickCall(game, "OnClickPlaybutton");
    game.playButton = &play->node();
    // A child of the play button, so it shrinks and hides together with it.
    eng::Node* hint = element(e, "Hint", game.playButton, {0, 270}, {1100, 200});
    parts::picture(hint, kit::art("button_panel"));
    kit::label(e, hint, "Text", ui::at(0, 6, 1000, 160),
               "Listen to the UFO, then tap three aliens with the same fraction!", {.size = 44});

    // The pause panel's shade and card lie under the resume and home buttons, which stay in the hud: the
    // home button also shows before play, and both shrink away with a shake after the resume.
    kit::PanelParts paused = kit::pausePanel(e, canvas,
                                             {.name = "PausePanel",
                                              // Centred between the home and resume buttons.
                                              .card = ui::at((kHomeAt.x + kPlayAt.x) / 2, 20, 820, 560),
                                              .title = "Paused",
                                              .titlePlace = ui::at(0, 175, 600, 100)});
    // A click on pause thus does two things: it calls the controller and shows the panel. Resume
    // mirrors this by calling the controller and hiding the panel.
    pause->onClickSetActive(*paused.root, true);

    // Built after the panel on the same canvas, so that it lies above the shade and the card.
    auto* resume =
        parts::roundButton(e, canvas, "ResumeButton", ui::at(kPlayAt.x, kPlayAt.y, kPlaySize, kPlaySize),
                           "resume", {&game, "OnClickUnPausebutton"});
    resume->node().setLocalScale({0, 0, 1});  // until a pause
    resume->onClickSetActive(*paused.root, false);
    game.unPausebutton = &resume->node();
    game.HomeButton =
        &parts::roundButton(e, canvas, "HomeButton", ui::at(kHomeAt.x, kHomeAt.y, kButtonSize, kButtonSize),
                            "home", {&game, "OnclickHomebutton"})
             ->node();
}

void gameOver(eng::Engine& e, ControllerScriptLvl3& game, ScoreManagerLvl3& score) {
    eng::Node* canvas = parts::overlay(e, "Panels", 2);
    kit::PanelParts over = kit::gameOverPanel(e, canvas, {.name = "GameOverPanel", .title = "Game Over"});
    // It waits at scale 0, where it takes no hits, and grows in when the third life is gone.
    over.root->setActive(true);
    // Everything stays on the card's cream face, the buttons inside its dashed edge.
    kit::label(e, over.card, "Caption", ui::at(0, 50, 600, 60), "UFOs sent home",
               {.size = 44, .bold = false});
    score.completionScore =
        kit::label(e, over.card, "FinalScore", ui::at(0, -10, 300, 80), "0", {.size = 72});
    // The two buttons reach from x -170 to -30 and from 30 to 170, which leaves 60 between them.
    parts::roundButton(e, over.card, "RestartButton", ui::at(-100, -110, 140, 140), "restart",
                       {&game, "OnclickRestartbutton"});
    parts::roundButton(e, over.card, "PanelHomeButton", ui::at(100, -110, 140, 140), "home",
                       {&game, "OnclickHomebutton"});
    game.gameOverPanel = over.root;
}

}  // namespace

void buildLevel3(eng::Engine& e) {
    eng::makeMainCamera(e, 5, eng::Color::rgb(0x1E2A4A));
    auto* game = e.createNode("GameController")->add<ControllerScriptLvl3>();
    auto* score = e.createNode("ScoreManager")->add<ScoreManagerLvl3>();
    sounds(e);
    field(e, *game);
    game->UFOPrefabs = buildUfoTemplates(e);
    hud(e, *game, *score);
    gameOver(e, *game, *score);
}

}  // namespace fractions
