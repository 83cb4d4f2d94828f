/*
 * Builds one round of play from a PlayRound: camera, physics and walls first, then the world-space
 * canvas and what stands on it, then the scripts, and last the references between them. The
 * controller, sound, loader and score scripts are created before the panels, because the panels'
 * buttons and score line bind to them. The templates and HUD parts reach the controller at the
 * end, and one swing clip is shared by the characters and the score script.
 */
#include "games/multiplication/scenes/play_scene.h"

#include <string>

#include "games/multiplication/load_scene_script2.h"
#include "games/multiplication/mul_controller_script_lvl2.h"
#include "games/multiplication/mul_score_manager_lvl2.h"
#include "games/multiplication/scenes/play_layout.h"
#include "games/multiplication/scenes/play_parts.h"
#include "games/multiplication/scenes/play_templates.h"
#include "games/multiplication/scenes/swing_clip.h"
#include "games/multiplication/sound_manager2.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/kit/music.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/camera.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace multiplication {

namespace {
using layout::kViewHeight;
using layout::kViewWidth;
const std::string kArt = "games/multiplication/art/";
const char* const kSounds = "games/multiplication/sounds";

void wall(eng::Engine& e, const char* name, eng::Vec2 centre, eng::Vec2 size) {
    eng::Node* n = e.createNode(name);
    n->setTag("Borders");
    n->setLocalPosition({centre.x, centre.y, 0});
    auto* box = n->add<eng::BoxCollider2D>(size);
    box->setRestitution(0.5f);
    box->setFriction(0.0f);  // a glancing bounce must not set the character spinning
}

// With t = 200 the left wall covers x from -200 to 0 and the right one 1920 to 2120, so their
// inner faces lie on the view's edges. Both reach from y = -540 to 2700. The ceiling spans -200 to
// 2120, over the full thickness of both walls, which leaves no gap at the corners.
void walls(eng::Engine& e) {
    const float t = layout::kWallThickness;
    // Taller than the view, so that nothing gets over them.
    wall(e, "LeftWall", {-t / 2, kViewHeight}, {t, 3 * kViewHeight});
    wall(e, "RightWall", {kViewWidth + t / 2, kViewHeight}, {t, 3 * kViewHeight});
    wall(e, "Ceiling", {kViewWidth / 2, kViewHeight + t / 2}, {kViewWidth + 2 * t, t});
}

eng::ui::Image* picture(eng::Engine& e, eng::Node* parent, const char* name, const eng::ui::Place& place,
                        const std::string& file) {
    auto* image = eng::ui::makeImage(e, parent, name, place, kArt + file);
    image->raycastTarget = false;
    return image;
}

SoundManager2* sounds(eng::Engine& e) {
    eng::Node* n = e.createNode("SoundManager");
    n->add<eng::AudioSource>();
    auto* s = n->add<SoundManager2>();
    auto clip = [&](const char* name) { return eng::loadClip(e, kSounds, name); };
    // The lists carry no names, so a clip is known by its position alone; inserting or swapping
    // one changes what an index plays.
    s->level1Sounds = {clip("correct"), clip("wrong"), clip("bounce"), clip("instruction")};
    s->level2Sounds = {clip("cheer"), clip("wrong"), clip("times"), clip("launch")};
    s->buttonClickSound = eng::loadClip(e, "app/sounds", "click");
    s->gameOverSound = clip("game_over");

    eng::kit::music(e, "GameMusic", {.folder = kSounds});
    return s;
}
}  // namespace

void buildPlayScene(eng::Engine& e, const PlayRound& round) {
    eng::Camera* camera = eng::makeMainCamera(e, kViewHeight / 2, eng::Color::rgb(0x5BC0F8));
    // With a half height of 540 and its centre at (960, 540), the camera puts world (0, 0) at the
    // view's bottom left corner, where the layout's coordinates start.
    camera->node().setLocalPosition({kViewWidth / 2, kViewHeight / 2, -10});
    eng::Physics2DSettings physics;
    physics.unitsPerMetre = layout::kUnitsPerMetre;
    e.system<eng::Physics2D>().configure(physics);
    walls(e);

    // One canvas in the world holds the whole play, so that characters, boxes and slots share its units and
    // are drawn in the order of the tree.
    eng::Node* canvas = e.createNode("PlayCanvas");
    canvas->setLocalPosition({kViewWidth / 2, kViewHeight / 2, 0});
    auto* c = canvas->add<eng::ui::Canvas>();
    c->renderMode = eng::ui::RenderMode::WorldSpace;
    c->camera = camera;
    canvas->add<eng::ui::Rect>()->sizeDelta = {kViewWidth, kViewHeight};
    picture(e, canvas, "Background", eng::ui::fill(), "background.svg");

    Hud hud = buildHud(e, *canvas);

    // The launcher stands on its pole behind the left box; the character waits in its cup.
    const eng::Vec2 launch = layout::kLaunchPoint;
    // For a launch height of 640 the pole is 440 tall and centred at 220, so it stands on y = 0.
    // The launcher, centred at 530 and 200 high, begins at 430 and overlaps the pole's top by 10.
    picture(e, canvas, "Pole", eng::ui::fromCorner(launch.x, (launch.y - 200) / 2, 40, launch.y - 200),
            "launcher_pole.svg");
    picture(e, canvas, "Launcher", eng::ui::fromCorner(launch.x, launch.y - 110, 200, 200), "launcher.svg");

    eng::Node* play = eng::ui::makeRect(e, canvas, "Play", eng::ui::fill());
    eng::Node* spawn =
        eng::ui::makeRect(e, play, "SpawnPos", eng::ui::fromCorner(launch.x, launch.y, 10, 10));
    std::vector<eng::Ref<eng::Node>> places;
    for (size_t i = 0; i < layout::kBoxCentreX.size(); ++i)
        places.push_back(
            eng::ui::makeRect(e, play, "BoxPlace" + std::to_string(i),
                              eng::ui::fromCorner(layout::kBoxCentreX[i], layout::kBoxCentreY, 10, 10)));

    auto* thumbs =
        picture(e, canvas, "ThumbsDown", eng::ui::fromCorner(960, 560, 320, 320), "thumbs_down.svg");
    thumbs->node().setLocalScale({0, 0, 0});
    thumbs->node().setActive(false);

    // The scripts, in the order they first run.
    auto* controller = e.createNode("GameController")->add<MulControllerScriptLvl2>();
    auto* score = e.createNode("ScoreManager")->add<MulScoreManagerLvl2>();
    SoundManager2* sound = sounds(e);
    auto* loader = e.createNode("SceneLoader")->add<LoadSceneScript2>();

    PanelTargets targets{controller, sound, loader, round.sceneNumber, score};
    // Made before the panels so that, in tree order, an open panel is drawn over it.
    eng::ui::Button* pause = buildPauseButton(e, *canvas, targets);
    eng::Node* pausePanel = buildPausePanel(e, *canvas, targets);
    pause->onClickSetActive(*pausePanel, true);
    eng::Node* gameOver = buildGameOverPanel(e, *canvas, targets);
    buildStartPanel(e, *canvas, targets, round.title);

    eng::AnimClipRef swing = makeSwingClip();
    // Both ends count: 1 to 10 gives ten templates, 11 to 15 gives five. The range must hold at
    // least one value, since front() is called on this list below.
    for (int v = round.firstValue; v <= round.lastValue; ++v)
        controller->characterPrefabs.push_back(makeCharacterTemplate(e, v, swing));
    for (int k = 0; k < 3; ++k) {
        // Node and label are pushed together, so index k means the same box in both lists.
        BoxTemplate box = makeBoxTemplate(e, k);
        controller->allBoxes.push_back(box.node);
        controller->allTextElements.push_back(box.label);
    }

    controller->spawnPos = spawn;
    controller->finalPos = hud.finalPos;
    controller->parentCanvas = canvas;
    controller->charPrefab = controller->characterPrefabs.front();
    controller->thumbsDownImg = &thumbs->node();
    controller->gameoverPanel = gameOver;
    controller->spawnPositions = places;
    controller->answerTargetpos = hud.slots;
    controller->ResultText = hud.product;
    controller->number1Text = hud.number;

    // The score script's finalScore is already set by now: buildGameOverPanel did it through the
    // targets.
    score->lifeBarImage = hud.lifeBar;
    score->Scoretext = hud.score;
    // This has to be the clip given to the character templates, or UpdateScore would raise the
    // rate of a swing that no character uses.
    score->ShooterAnim = swing;
}

}  // namespace multiplication
