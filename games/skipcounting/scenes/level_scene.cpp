/*
 * Builds the frog play scene in three layers: the pond, a canvas in the world that holds the
 * leaves and the snake; the HUD above it; and the start, pause and game-over panels on top. The
 * controller is made early and its fields are filled as the pieces appear, while the frog, splash
 * and whirlpool are handed to it as templates. Buttons reach the controller, sound manager and
 * scene loader by method name, so those must exist before the panels are built. The play button's
 * OnClickplay hands control to the controller.
 */
#include <cmath>
#include <string>

#include "games/skipcounting/controller_scriptfrog.h"
#include "games/skipcounting/final_score.h"
#include "games/skipcounting/gone_at_game_over.h"
#include "games/skipcounting/load_scene_script.h"
#include "games/skipcounting/rotation_script.h"
#include "games/skipcounting/scenes/assets.h"
#include "games/skipcounting/scenes/layout.h"
#include "games/skipcounting/scenes/parts.h"
#include "games/skipcounting/scenes/scenes.h"
#include "games/skipcounting/score_managerfrog_game.h"
#include "games/skipcounting/snake_layer.h"
#include "games/skipcounting/sound_managerfrog.h"
#include "games/skipcounting/touch_script.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animation_player.h"
#include "platform/anim/picture_target.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/effects/particle_effect.h"
#include "platform/input/focus_order.h"
#include "platform/kit/hud.h"
#include "platform/kit/music.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace skipcounting {

namespace kit = eng::kit;
namespace ui = eng::ui;
using parts::px;

namespace {

// The pond: a canvas in the world, one world unit to 36 reference pixels, so the frog's hops, the snake's
// trips and the effects share the camera's units and are drawn in the order of the tree.
eng::Node* pond(eng::Engine& e, eng::Camera& camera) {
    // The caller adds the leaves, the snake and its bubble to this node afterwards, so they are
    // drawn over the water, bank and rock.
    eng::Node* n = e.createNode("Pond");
    auto* canvas = n->add<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::WorldSpace;
    canvas->camera = &camera;
    n->add<ui::Rect>()->sizeDelta = {1920, 1080};
    // At 1/36 the 1080 px of height become 30 units, exactly the camera's view of twice kViewSize,
    // so the pond fills the screen from bottom to top.
    const float s = 1 / layout::kPixelsPerUnit;
    n->setLocalScale({s, s, s});
    parts::picture(e, n, "Water", ui::fill(), kArt + "background.svg");
    // The frog's body is drawn 48 px above its home point, at y 68. Raising the bank by 30 puts it
    // under the body, from y -5 to 105.
    parts::picture(e, n, "Bank", px(layout::kFrogHome.x, layout::kFrogHome.y + 30, 150, 110),
                   kArt + "bank.svg");
    parts::picture(e, n, "Rock", px(layout::kSnakeCentre.x, layout::kSnakeCentre.y, 110, 90),
                   kArt + "rock.svg");
    return n;
}

// The 98 leaves, each named by its number and carrying the tap rules.
std::vector<eng::Ref<eng::Node>> leaves(eng::Engine& e, eng::Node& pond) {
    // The leaves hang under one node so they can be handled as a group; buildLevelScene finds it
    // by this name for the snake's layer.
    eng::Node* line = ui::makeRect(e, &pond, "NumberLine", ui::fill());
    std::vector<eng::Ref<eng::Node>> all;
    // Both ends are included and the order is kept, so number n is at index n - 2 of the result.
    for (int n = layout::kFirstLeaf; n <= layout::kLastLeaf; ++n) {
        // The line turns at each row's end: 15 is at (1805, 152) and 16 right above it at (1805,
        // 263).
        const eng::Vec2 at = layout::leafAt(n);
        auto* leaf = ui::makeImage(e, line, std::to_string(n),
                                   px(at.x, at.y, layout::kLeafSize, layout::kLeafSize), kArt + "leaf.svg");
        // The image itself must catch the pointer for the leaf to be tapped.
        leaf->raycastTarget = true;
        kit::label(e, &leaf->node(), "Number", ui::at(0, -8, 90, 34), std::to_string(n), {.size = 44})->wrap =
            false;
        leaf->node().add<TouchScript>();
        // The highlight goes along the line, not across the pond's rows.
        leaf->node().add<eng::FocusOrder>()->rank = n;
        all.push_back(&leaf->node());
    }
    return all;
}

// The frog's hop: it stretches its legs and grows as it rises towards the camera, then sits again.
eng::AnimClipRef hopClip() {
    const std::string sitting = kArt + "frog.svg", leaping = kArt + "frog_jump.svg";
    // Thirty frames at 30 a second last one second, the same as the hop JumpFrogTo makes, so the
    // frog lands as it sits down.
    return eng::makeSampledClip(
        "Hop", 30, 30,
        [sitting, leaping](eng::Node& n, float t) {
            // Only the body is changed, which leaves the frog's root free for the hop to move.
            // Without a child of this name the frame does nothing.
            eng::Node* body = n.findChild("Body");
            if (!body) return;
            // A parabola that is 0 at both ends and 1 in the middle: the body grows to 1.35 times
            // its size at the top, 1.26 a quarter of the way, and is back to 1 on landing.
            const float lift = 4 * t * (1 - t);
            const float s = 1 + 0.35f * lift;
            body->setLocalScale({s, s, 1});
            // The first and last moments show the sitting picture, so the clip ends with the frog
            // at rest.
            eng::showPicture(*body, t > 0.05f && t < 0.92f ? leaping : sitting);
        },
        false);
}

// The root is a small box marking the point that lands on a leaf's centre; the visible frog is its
// child, named "Body" because the hop clip looks it up by that name.
eng::Node* frogTemplate(eng::Engine& e) {
    eng::Node* frog = e.createTemplate("Frog");
    ui::apply(*frog->add<ui::Rect>(), px(layout::kFrogHome.x, layout::kFrogHome.y, 10, 10));
    // The frog sits towards the far edge of its leaf, facing the way it hopped, so the leaf's number shows.
    parts::picture(e, frog, "Body", ui::at(0, layout::kFrogSeat, layout::kFrogSize, layout::kFrogSize),
                   kArt + "frog.svg");
    frog->add<eng::AnimationPlayer>(hopClip(), false);
    return frog;
}

eng::Node* splashTemplate(eng::Engine& e) {
    eng::Node* splash = e.createTemplate("Splash");
    ui::apply(*splash->add<ui::Rect>(), px(0, 0, 10, 10));
    // The drops fade as well as shrink: the end colour has an alpha of 0.
    eng::ParticleSettings drops{.count = 26,
                                .lifetimeMin = 0.35f,
                                .lifetimeMax = 0.7f,
                                .speedMin = 120,
                                .speedMax = 260,
                                .radius = 20,
                                .sizeStart = 26,
                                .sizeEnd = 6,
                                .colorStart = eng::Color::rgb(0xFFFFFF),
                                .colorEnd = {0.125f, 0.76f, 0.69f, 0}};
    // The effect does not remove its node when the drops are gone, so a copy has to be removed by
    // the code that made it.
    splash->add<eng::ParticleEffect>(drops)->destroyWhenDone = false;
    return splash;
}

// The whirlpool: a spiral that swells, spins clockwise and fades back into the water over its three seconds.
eng::Node* whirlpoolTemplate(eng::Engine& e) {
    eng::Node* pool = e.createTemplate("Whirlpool");
    ui::apply(*pool->add<ui::Rect>(), px(0, 0, 190, 190));
    pool->add<ui::Image>()->picture = kArt + "whirlpool.svg";
    pool->get<ui::Image>()->raycastTarget = false;
    // A positive speed turns counter-clockwise, hence the minus. Over three seconds this makes 960
    // degrees, a little under three turns; the clip below sets only the scale, so the two do not
    // disturb each other.
    pool->add<RotationScript>()->speed = -320;
    pool->add<eng::AnimationPlayer>(eng::makeSampledClip(
        "Swirl", 30, 90,
        [](eng::Node& n, float t) {
            // Swells over the first 0.36 s, holds, and shrinks over the last 0.45 s: t = 0.06
            // gives half size, and both ends give 0, so the pool neither pops in nor out.
            const float s = t < 0.12f ? t / 0.12f : t > 0.85f ? (1 - t) / 0.15f : 1;
            n.setLocalScale({s, s, 1});
        },
        false));
    // Bubbles start for 2.2 s and live 0.8 s at most, so the last is gone when the three-second
    // swirl ends. A change to one length needs the other two checked.
    eng::ParticleSettings bubbles{.count = 6,
                                  .rate = 14,
                                  .duration = 2.2f,
                                  .lifetimeMin = 0.4f,
                                  .lifetimeMax = 0.8f,
                                  .speedMin = 10,
                                  .speedMax = 40,
                                  .radius = 70,
                                  .sizeStart = 16,
                                  .sizeEnd = 2,
                                  .colorStart = eng::Color::rgb(0xFFFFFF),
                                  .colorEnd = {1, 1, 1, 0}};
    pool->add<eng::ParticleEffect>(bubbles)->destroyWhenDone = false;
    return pool;
}

// The snake's words when a question is asked: the bubble pops up, stays and goes in three seconds.
eng::AnimationPlayer* snakeBubble(eng::Engine& e, eng::Node& pond) {
    auto* bubble = parts::picture(e, &pond, "SnakeBubble",
                                  px(layout::kBubbleAt.x, layout::kBubbleAt.y, 300, 96), kArt + "bubble.svg");
    kit::label(e, &bubble->node(), "Words", ui::at(-10, 4, 250, 70), "Hisss!", {.size = 46})->wrap = false;
    // Scale 0 keeps the bubble out of sight until its clip is first played; the clip ends at 0
    // too, which hides it again.
    bubble->node().setLocalScale({0, 0, 0});
    return bubble->node().add<eng::AnimationPlayer>(
        eng::makeSampledClip(
            "Talk", 30, 90,
            [](eng::Node& n, float t) {
                // Opens in the first 0.3 s and closes in the last 0.3 s of the three.
                const float pop = t < 0.1f ? t / 0.1f : t > 0.9f ? (1 - t) / 0.1f : 1;
                // Six gentle swings of 5 percent over the clip, used only while the bubble is
                // fully open, so opening and closing stay smooth.
                const float wobble = 1 + 0.05f * std::sin(t * 6.2831853f * 6);
                const float s = pop * (pop >= 1 ? wobble : 1);
                n.setLocalScale({s, s, 1});
            },
            false),
        false);
}

// What the scene still has to connect once the HUD is built: score and lives go to the score
// manager, question and timer to the controller, and the pause button to the panels.
struct Hud {
    ui::Label* score = nullptr;
    ui::Label* question = nullptr;
    ui::Image* timer = nullptr;
    ui::Image* lives = nullptr;
    ui::Button* pause = nullptr;
};

// The canvas has order 1 and the panels' canvas 2, so an open panel covers the HUD.
Hud hud(eng::Engine& e) {
    eng::Node* canvas = ui::makeCanvas(e, "Hud", 1);
    Hud h;
    // Across the strip the score takes x 50 to 330, the question 420 to 1490, the lives 1514 to
    // 1750 and the pause button 1794 to 1906. The smallest gap is 24 px, between question and
    // lives.
    h.score = kit::scoreBoard(e, canvas, px(190, layout::kTopY, 280, 100),
                              {.textPlace = ui::at(0, 6, 250, 80), .text = "0", .style = {.size = 56}});
    auto* plate = parts::picture(e, canvas, "QuestionPlate", px(955, layout::kTopY, 1070, 104),
                                 kit::art("button_panel"));
    plate->color = kit::kCream;
    h.question = kit::label(e, &plate->node(), "QuestionText", ui::at(0, 6, 1030, 80), "", {.size = 48});
    h.question->wrap = false;

    // The bar is 32 px narrower and 30 px lower than its frame, which leaves a rim of about 15 px
    // all round. The returned image goes to the controller as fillImage.
    h.timer = kit::timerBar(e, canvas, px(960, layout::kTimerY, 904, 56),
                            {.frame = kArt + "timer_frame.svg", .bar = ui::at(0, 0, 872, 26)});

    h.lives = kit::livesBar(e, canvas, px(1632, layout::kTopY, 236, 66),
                            {.frame = kArt + "lives_frame.svg", .fill = kArt + "lives_hearts.svg"});
    h.pause =
        kit::roundButton(e, canvas, "PauseButton", px(1850, layout::kTopY, 112, 112), {.icon = "pause"});
    h.pause->node().add<GoneAtGameOver>();
    return h;
}

// Builds the three panels and connects their buttons. The controller, sound manager, loader and
// pause button must exist already, as the clicks are bound to them here.
void panels(eng::Engine& e, ControllerScriptfrog& game, SoundManagerfrog& sound, LoadSceneScript& loader,
            ui::Button& pause) {
    eng::Node* canvas = ui::makeCanvas(e, "Panels", 2);

    kit::PanelParts start = kit::startPanel(e, canvas,
                                            {.name = "StartPanel",
                                             .card = ui::at(0, 0, 1000, 600),
                                             .title = "Frog Hop",
                                             .titlePlace = ui::at(0, 178, 800, 90),
                                             .titleStyle = {.size = 76}});
    kit::label(e, start.card, "HowToPlay", ui::at(0, 38, 840, 170),
               "Tap the start leaf, then hop along in equal jumps until you reach the target. Be quick, and "
               "mind the snake!",
               {.size = 42});
    auto* play = kit::playButton(e, start.card, "PlayButton", ui::at(0, -128, 150, 150));
    // One press plays the click, starts the game and closes the panel.
    play->onClickCall(sound, "PlayButtonSound")
        .onClickCall(game, "OnClickplay")
        .onClickSetActive(*start.root, false);

    kit::PanelParts paused = kit::pausePanel(e, canvas, {.name = "PausePanel", .title = "Paused"});
    // Pausing sets the time scale to 0 and shows the panel; the resume button undoes both, so a
    // change to one chain belongs in the other as well.
    pause.onClickCall(sound, "PlayButtonSound")
        .onClickCall(game, "ChangeTimeScale", 0.0f)
        .onClickSetActive(*paused.root, true);
    // Lays out three buttons 190 px apart from x = -190, so 150 px buttons have 40 px between
    // them. With resume the row is resume, restart, menu; without it, restart, menu, home.
    // Capturing by reference is fine because the helper is used only within this function.
    auto row = [&](eng::Node* card, float y, bool withResume, float size) {
        float x = -190;
        if (withResume) {
            kit::roundButton(e, card, "ResumeButton", ui::at(x, y, size, size), {.icon = "resume"})
                ->onClickCall(sound, "PlayButtonSound")
                .onClickCall(game, "ChangeTimeScale", 1.0f)
                .onClickSetActive(*paused.root, false);
            x += 190;
        }
        // The number is an index into LoadSceneScript::kScenes: 1 loads this play scene afresh, 2
        // the game's menu and 0 the app's home. Reordering that array would redirect these
        // buttons.
        kit::roundButton(e, card, "RestartButton", ui::at(x, y, size, size), {.icon = "restart"})
            ->onClickCall(loader, "LoadScene", 1);
        x += 190;
        kit::roundButton(e, card, "MenuButton", ui::at(x, y, size, size), {.icon = "back"})
            ->onClickCall(loader, "LoadScene", 2);
        if (!withResume) {
            x += 190;
            kit::roundButton(e, card, "HomeButton", ui::at(x, y, size, size), {.icon = "home"})
                ->onClickCall(loader, "LoadScene", 0);
        }
    };
    row(paused.card, -40, true, 150);

    kit::PanelParts over = kit::gameOverPanel(e, canvas,
                                              {.name = "GameOverPanel",
                                               .card = ui::at(0, 0, 900, 580),
                                               .title = "Game over!",
                                               .titlePlace = ui::at(0, 150, 700, 100)});
    // The label starts with the words for a score of 0, and FinalScore, on the same node, is given
    // the label as the text it works on.
    ui::Label* cheer =
        kit::label(e, over.card, "Cheer", ui::at(0, 28, 720, 110), FinalScore::Text(0), {.size = 42});
    cheer->node().add<FinalScore>()->text = cheer;
    row(over.card, -122, false, 150);
    // The controller gets the root rather than the card, so it can switch the whole panel.
    game.GameOverPanel = over.root;
}

// Makes the sound manager with two sources: one on its own node and one on a child kept for the
// voice, so spoken words need not share a source with the effects.
SoundManagerfrog* sounds(eng::Engine& e) {
    eng::Node* n = e.createNode("SoundManager");
    n->add<eng::AudioSource>();
    auto* sm = n->add<SoundManagerfrog>();
    sm->frogCroakSound = eng::loadClip(e, kSounds, "croak");
    sm->splashSound = eng::loadClip(e, kSounds, "splash");
    sm->snakeHiss = eng::loadClip(e, kSounds, "hiss");
    sm->buttonSound = eng::loadClip(e, kSounds, "click");
    sm->wellDonevoice = eng::loadClip(e, kSounds, "well_done");
    sm->voiceSource = e.createNode("Voice", n)->add<eng::AudioSource>();
    return sm;
}

}  // namespace

// The order matters in places: leaves before the snake's layer, which looks them up, and the HUD
// and the three scripts before the panels that use them.
void buildLevelScene(eng::Engine& e) {
    eng::Camera* camera = eng::makeMainCamera(e, layout::kViewSize, kit::kTeal);
    // The camera stands back from the pond, which lies at z = 0.
    camera->node().setLocalPosition({0, 0, -10});

    eng::Node* water = pond(e, *camera);
    auto* game = e.createNode("GameController")->add<ControllerScriptfrog>();
    game->parentCanvas = water;
    game->pathArr = leaves(e, *water);

    // An invisible point at the middle of the rock for the snake to circle. It shares the pond
    // with the snake, so both are placed in the same pixels.
    game->centerObj =
        ui::makeRect(e, water, "SnakeCentre", px(layout::kSnakeCentre.x, layout::kSnakeCentre.y, 10, 10));
    // Starts 64 px above the centre, at y 92, the top of its circle.
    auto* snake = parts::picture(e, water, "Snake",
                                 px(layout::kSnakeCentre.x, layout::kSnakeCentre.y + layout::kSnakeRadius,
                                    layout::kSnakeSize, layout::kSnakeSize),
                                 kArt + "snake.svg");
    snake->node().setLocalEulerAngles({0, 0, 90});  // heading left, counter-clockwise round the rock
    game->snake = &snake->node();
    // The name must match the one given in leaves(), which has already run by now.
    snake->node().add<SnakeLayer>()->leaves = water->findChild("NumberLine");
    // Added after the snake and the leaves, so the bubble is drawn over them.
    game->snakedialogues = snakeBubble(e, *water);

    // These three are templates, not parts of the pond: the controller holds them to make copies
    // from during play.
    game->frogPrefab = frogTemplate(e);
    game->splashParticle = splashTemplate(e);
    game->vortexParticle = whirlpoolTemplate(e);

    auto* score = e.createNode("ScoreManager")->add<ScoreManagerfrogGame>();
    SoundManagerfrog* sound = sounds(e);
    auto* loader = e.createNode("SceneLoader")->add<LoadSceneScript>();

    // Built before the panels, which need its pause button; the other pieces go to the scripts
    // that keep them up to date.
    Hud h = hud(e);
    score->Scoretext = h.score;
    score->lifeBarImage = h.lives;
    game->snakeText = h.question;
    game->fillImage = h.timer;
    panels(e, *game, *sound, *loader, *h.pause);

    kit::music(e, "GameMusic", {.folder = kSounds});
}

}  // namespace skipcounting
