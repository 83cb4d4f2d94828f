/*
 * Assembles the first level's scene: the scrolling sky, the eagle, the spawn point, the sounds,
 * the score board and the panels, all tied to one ControllerScript and one ScoreManager. The play
 * itself is left to those scripts; the code here fills their fields with nodes and templates and
 * binds buttons to controller methods by name. The order of building matters where one part points
 * at another: the sky comes before the eagle, the controller before the panels, and the pause
 * panel before the button that opens it.
 */
#include "games/fractions/bg_movement_script.h"
#include "games/fractions/controller_script.h"
#include "games/fractions/on_collision_script.h"
#include "games/fractions/scenes/blast_template.h"
#include "games/fractions/scenes/scenes.h"
#include "games/fractions/scenes/ui_parts.h"
#include "games/fractions/scenes/wall_templates.h"
#include "games/fractions/score_manager.h"
#include "games/fractions/sound_manager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/kit/hud.h"
#include "platform/kit/music.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"

namespace fractions {

namespace {

using parts::element;
using parts::worldElement;

constexpr const char* kSounds = "games/fractions/sounds";
constexpr const char* kArt = "games/fractions/art/";

// The play field is laid out in reference pixels, one scene unit each: the camera shows 1920x1080 of them.
constexpr float kViewHalfHeight = 540;
// The view is 1080 units high, so to the physics the screen is 10.8 metres tall.
constexpr float kUnitsPerMetre = 100;
constexpr float kSkyWidth = 2048;
constexpr float kSkySpeed = 60;
constexpr eng::Vec2 kEagleAt{-660, -40};
constexpr eng::Vec2 kSpawnAt{1150, -180};  // just off the right edge, standing in the grass

// Two copies of the sky side by side; the node jumps back one picture's width once the first has gone by.
eng::Node* background(eng::Engine& e) {
    eng::Node* bg = e.createNode("Background");
    // Puts the first picture's left edge on the view's left edge: -960 + 1024 = 64. The turning
    // point is then 64 - 2048 = -1984, where the second copy stands exactly where the first one
    // began, so the jump doesn't show. The two copies still reach x = 1088 at that moment, past
    // the view's right edge at 960; a picture narrower than the 1920 units of the view would leave
    // a bare strip there.
    const float startX = -960 + kSkyWidth / 2;
    bg->setLocalPosition({startX, 0, 0});
    auto* scroll = bg->add<BgMovementScript>();
    scroll->speed = kSkySpeed;
    scroll->maxValue = startX - kSkyWidth;
    for (int i = 0; i < 2; ++i) {
        eng::Node* sky = e.createNode(i == 0 ? "Sky" : "Sky Next", bg);
        sky->setLocalPosition({kSkyWidth * float(i), 0, 0});
        auto* s = sky->add<eng::Sprite>();
        s->picture = std::string(kArt) + "sky_background.svg";
        s->size = {kSkyWidth, 1080};
        s->sortingOrder = -10;
    }
    return bg;
}

// A world-space canvas lets the pictures under it be placed in scene units, the same ones the
// spawn point and the eagle's collider use.
eng::Node* playfield(eng::Engine& e) {
    eng::Node* field = e.createNode("Playfield");
    field->add<eng::ui::Canvas>()->renderMode = eng::ui::RenderMode::WorldSpace;
    field->add<eng::ui::Rect>()->sizeDelta = {1920, 1080};
    return field;
}

// Makes both birds at the same place and size, so the dead one can stand in for the live one
// without a shift. Returns the live bird; the dead one is reached through the collision script's
// field. The sky must exist already, because that script keeps a reference to it.
eng::Node* eagle(eng::Engine& e, eng::Node* field, eng::Node* bg) {
    eng::Node* dead = worldElement(e, "DeadEagle", field, kEagleAt, {250, 250});
    parts::picture(dead, std::string(kArt) + "eagle_dead.svg");
    dead->setActive(false);

    eng::Node* bird = worldElement(e, "Eagle", field, kEagleAt, {250, 250});
    parts::picture(bird, std::string(kArt) + "eagle.svg");
    // The box is smaller than the 250 x 250 picture, leaving 45 units free at each side and 60
    // above and below, so something that merely brushes the picture's edge doesn't count as a hit.
    // As a trigger it reports the overlap without pushing the bird away.
    bird->add<eng::BoxCollider2D>(eng::Vec2{160, 130})->setTrigger(true);
    auto* hit = bird->add<OnCollisionScript>();
    hit->deadbird = dead;
    hit->background = bg;
    // A gentle glide up and down; it holds still while the game is paused.
    e.tweens().moveLocalY(*bird, kEagleAt.y + 30, 0.9).setEase(eng::Ease::InOutSine).setLoops(-1, true);
    // The bird is built hidden, so it has to be switched on before it can be seen or hit.
    bird->setActive(false);
    return bird;
}

// Sets up two audio sources, one on the manager's own node and one on the child "Voice", so that
// speech has a source apart from the manager's.
SoundManager* sounds(eng::Engine& e) {
    eng::Node* n = e.createNode("SoundManager");
    n->add<eng::AudioSource>();
    auto* sm = n->add<SoundManager>();
    sm->blastSound = eng::loadClip(e, kSounds, "blast");
    sm->zoomOutSound = eng::loadClip(e, kSounds, "wing_flap");
    sm->voiceover = eng::loadClip(e, kSounds, "instruction");
    sm->wrongVoiceover = eng::loadClip(e, kSounds, "wrong");
    sm->wrongSound = eng::loadClip(e, kSounds, "wrong");
    sm->gameOverBirdvoice = eng::loadClip(e, kSounds, "game_over");
    sm->voiceSource = e.createNode("Voice", n)->add<eng::AudioSource>();

    eng::kit::music(e, "GameMusic", {.folder = kSounds});
    return sm;
}

void hud(eng::Engine& e, ControllerScript& game, ScoreManager& score, eng::Node* pausePanel) {
    eng::Node* canvas = parts::overlay(e, "Hud", 1);
    score.ScoreText = eng::kit::scoreBoard(
        e, canvas, eng::ui::anchoredAt(parts::kTopLeft, {30, -24}, {400, 125}),
        {.textPlace = eng::ui::at(0, 4, 360, 90), .text = "SCORE : 0", .style = {.size = 50}});

    auto* pause = parts::roundButton(e, canvas, "PauseButton",
                                     eng::ui::anchoredAt(parts::kTopRight, {-30, -24}, {130, 130}), "pause",
                                     {&game, "OnClickPauseButton"});
    // The button opens the panel itself, besides calling the controller; the resume button closes
    // it in the same way. This needs the panel to exist before the hud is built.
    pause->onClickSetActive(*pausePanel, true);
}

// A panel's row of round buttons, left to right.
void buttonRow(eng::Engine& e, eng::Node* panel, float y, ControllerScript& game, int restartAt, int homeAt,
               bool withQuit, eng::Node* hideOnResume) {
    // There are three places. Restart and Home take two of them, so a caller may ask for Resume or
    // Quit but not both: a fourth button would read beyond the array. The index moves on only when
    // a button is made, so without Resume the row starts with Restart at -190.
    const float xs[] = {-190, 0, 190};
    size_t i = 0;
    if (hideOnResume) {
        auto* resume = parts::roundButton(e, panel, "ResumeButton", eng::ui::at(xs[i++], y, 150, 150),
                                          "resume", {&game, "OnClickUnPauseButton"});
        resume->onClickSetActive(*hideOnResume, false);
    }
    // Restart and Home share one handler and differ only in the scene position passed to it.
    // Handlers are named by strings, so renaming one in the controller means changing it here as
    // well.
    parts::roundButton(e, panel, "RestartButton", eng::ui::at(xs[i++], y, 150, 150), "restart",
                       {&game, "OnclickRestartHomeButton", restartAt});
    parts::roundButton(e, panel, "HomeButton", eng::ui::at(xs[i++], y, 150, 150), "home",
                       {&game, "OnclickRestartHomeButton", homeAt});
    if (withQuit)
        parts::roundButton(e, panel, "QuitButton", eng::ui::at(xs[i++], y, 150, 150), "quit",
                           {&game, "QuitApplication"});
}

// Returns the panel without its buttons; the caller adds the row afterwards, since the resume
// button needs the finished root to hide.
eng::Node* pausePanel(eng::Engine& e, eng::Node* canvas) {
    return eng::kit::pausePanel(e, canvas, {.name = "PausePanel", .title = "Paused"}).root;
}

void startPanel(eng::Engine& e, eng::Node* canvas, ControllerScript& game) {
    eng::kit::PanelParts start = eng::kit::startPanel(e, canvas,
                                                      {.name = "StartPanel",
                                                       .shade = std::nullopt,
                                                       .picture = std::string(kArt) + "panel_start.svg",
                                                       .title = "Fraction Walls",
                                                       .titlePlace = eng::ui::at(0, 165, 700, 90),
                                                       .titleStyle = {.size = 62}});
    eng::kit::label(e, start.card, "HowToPlay", eng::ui::at(-10, 45, 640, 140),
                    "Tap the bomb with the same fraction before the wall reaches the eagle!",
                    {.size = 36, .bold = false});
    // Only the call is wired here, with no onClickSetActive as on the resume button, because the
    // start panel shrinks away instead of vanishing at once.
    eng::kit::playButton(e, start.card, "PlayButton", eng::ui::at(0, -120, 190, 190))
        ->onClickCall(game, "OnClickPlayButton");
}

// Besides returning the panel's root, this stores the score text in the controller, so the
// controller must be created first. The text set here is just a starting value.
eng::Node* completionPanel(eng::Engine& e, eng::Node* canvas, ControllerScript& game, int restartAt,
                           int homeAt) {
    eng::kit::PanelParts done =
        eng::kit::gameOverPanel(e, canvas,
                                {.name = "CompletionPanel",
                                 .shade = std::nullopt,
                                 .picture = std::string(kArt) + "panel_complete.svg"});
    eng::Node* score = element(e, "ScoreDisplay", done.card, {0, 20}, {700, 100});
    game.ScoreDisplaytxt = parts::text(score, "Your Score is : 0", 60);
    buttonRow(e, done.card, -130, game, restartAt, homeAt, true, nullptr);
    return done.root;
}

}  // namespace

// Physics is configured near the top, ahead of the eagle's collider, the first one made here.
void buildLevel1(eng::Engine& e) {
    eng::makeMainCamera(e, kViewHalfHeight, eng::Color::rgb(0x5BC0F8));
    eng::Physics2DSettings physics;
    physics.unitsPerMetre = kUnitsPerMetre;
    e.system<eng::Physics2D>().configure(physics);

    const auto& catalogue = e.scenes().catalogue();
    // Positions are looked up by scene name, so reordering the catalogue doesn't send the buttons
    // to the wrong scene. If a name isn't in the catalogue, its button carries -1.
    const int restartAt = catalogue.position("EQFr1").value_or(-1);
    const int homeAt = catalogue.position("HomeScreen").value_or(-1);

    eng::Node* bg = background(e);
    eng::Node* field = playfield(e);
    // A bare marker with no picture, handed to the controller below for its place.
    eng::Node* spawn = worldElement(e, "SpawnPos", field, kSpawnAt, {10, 10});

    auto* game = e.createNode("GameController")->add<ControllerScript>();
    auto* score = e.createNode("ScoreManager")->add<ScoreManager>();
    sounds(e);

    game->Eagle = eagle(e, field, bg);
    game->spawnPos = spawn;
    game->allFractions = buildWallTemplates(e);
    game->blastPrefab = buildBlastTemplate(e, Blast::Wall);

    // Later panels lie over earlier ones: a pause right after play must not reach the shrinking start panel.
    eng::Node* panels = parts::overlay(e, "Panels", 2);
    startPanel(e, panels, *game);
    eng::Node* paused = pausePanel(e, panels);
    // The card is found by its node name, "Panel", so the row depends on that name. The last
    // argument is the root, not the card, so Resume hides the whole panel.
    buttonRow(e, paused->findChild("Panel"), -110, *game, restartAt, homeAt, false, paused);
    hud(e, *game, *score, paused);
    // Built last, so it lies over the start and pause panels.
    game->cmpltionPanel = completionPanel(e, panels, *game, restartAt, homeAt);
}

}  // namespace fractions
