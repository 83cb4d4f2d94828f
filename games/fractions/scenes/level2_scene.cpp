// The train level, "EQFr2".
//
// Units. The world unit is six reference pixels: the camera shows 320 x 180 units (view size 90). The
// landscape hangs below the camera, one unit of it to the reference pixel (scale 1/6), so the leapfrog's
// numbers, which are local x values of the backgrounds, are pixels on screen: each background picture is
// 3042 wide and the camera sees the landscape's x from -1440 to 480. The speeds are world units a second
// (the backgrounds move in the world), so the landscape scrolls at 30, 90 and 18 pixels a second for the
// speeds 5, 15 and 3; the option's jump (7 ahead, 10 high) is 42 and 60 pixels. The camera follows the
// train along x, which runs 30 units a second to the right, so the train stays where it is on screen and
// only the landscape moves past it. The track's top is at world height 10; the front's centre rides at
// about 21, and the front has fallen (game over) once its centre is at 0 or below, 60 pixels above the
// bottom of the view.

#include <numbers>
#include <string>

#include "games/fractions/bg_movement_script.h"
#include "games/fractions/build_bridge_script.h"
#include "games/fractions/scenes/blast_template.h"
#include "games/fractions/scenes/level2_templates.h"
#include "games/fractions/scenes/scenes.h"
#include "games/fractions/scenes/ui_parts.h"
#include "games/fractions/score_manager_lvl2.h"
#include "games/fractions/sound_manager_lvl2.h"
#include "games/fractions/train_camera_follow.h"
#include "games/fractions/train_controller_script.h"
#include "games/fractions/train_movement_script.h"
#include "games/fractions/wheel_rotation.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/kit/hud.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/physics2d/body2d.h"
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
constexpr const char* kLevelSounds = "games/fractions/sounds/level2";
constexpr const char* kArt = "games/fractions/art/";

constexpr float kPixel = 1.0f / 6;  // world units to the reference pixel
constexpr float kViewSize = 90;     // half the view's height, world units
constexpr float kCameraY = 70;
constexpr float kUnitsPerMetre = 10;

// The landscape, in its own units (reference pixels), x from the left edge of a background picture.
constexpr float kLandscapeAt = 480;  // the landscape's origin, right of the camera's centre
constexpr float kPictureWidth = 3042;
constexpr float kPictureHeight = 1080;
constexpr float kTrackTop = -360;  // world height 10
constexpr float kTrackDepth = 40;
constexpr float kGapWidth = 480;
constexpr float kGapCentres[3] = {340, 1354, 2368};
constexpr int kPieces = 4;
constexpr float kPieceWidth = kGapWidth / kPieces;
constexpr float kPieceHeight = 60;
constexpr float kQuestionHeight = 140;  // the board's centre above the landscape's middle
// The first background starts with its first question in view; the second lies before it, its gaps
// already bridged.
constexpr float kBg1At = 1361;
constexpr float kBg2At = kBg1At - kPictureWidth;

// The train, in reference pixels before the world's scale; x from the front's centre, y from the track.
struct Part {
    const char* name;
    const char* picture;
    float x, width, height;
    float wheels[2];  // wheel centres, x from the part's centre
};
constexpr Part kParts[] = {
    {"TrainFront", "train_front.svg", 0, 150, 130, {-38, 42}},
    {"Carriage 1", "train_carriage.svg", -140, 110, 100, {-30, 30}},
    {"Carriage 2", "train_carriage.svg", -260, 110, 100, {-30, 30}},
};
constexpr float kWheelSize = 46;
constexpr float kNoseAt = -500;    // the front's nose, in the landscape's units, when the level opens
constexpr float kWheelTurn = 120;  // degrees a second

// A picture of the landscape's side: its x on the landscape for a point `at` pixels into the picture.
float onPicture(float at) { return at - kPictureWidth / 2; }

struct Background {
    eng::Node* node;
    std::vector<eng::Ref<eng::Node>> pieces;  // every bridge piece, gap by gap
    std::vector<eng::Node*> places;           // the question places, one for each gap
};

Background background(eng::Engine& e, eng::Node* landscape, const char* name, float x, bool bridged) {
    Background bg;
    bg.node = worldElement(e, name, landscape, {x, 0}, {kPictureWidth, kPictureHeight});
    parts::picture(bg.node, std::string(kArt) + "train_landscape.svg");
    bg.node->add<eng::Body2D>(eng::BodyType::Kinematic);

    // The track between the gaps, and one stretch at each end that meets the next picture's.
    float from = 0;
    int n = 0;
    auto track = [&](float to) {
        eng::Node* t =
            worldElement(e, "Track " + std::to_string(++n), bg.node,
                         {onPicture((from + to) / 2), kTrackTop - kTrackDepth / 2}, {to - from, kTrackDepth});
        t->add<eng::BoxCollider2D>(eng::Vec2{to - from, kTrackDepth})->setFriction(0.0f);
    };
    for (float centre : kGapCentres) {
        track(centre - kGapWidth / 2);
        from = centre + kGapWidth / 2;
    }
    track(kPictureWidth);

    for (size_t g = 0; g < 3; ++g) {
        const float left = kGapCentres[g] - kGapWidth / 2;
        eng::Node* place = worldElement(e, std::string(name) + " Place " + std::to_string(g + 1), bg.node,
                                        {onPicture(kGapCentres[g]), kQuestionHeight}, {10, 10});
        auto* bridge = place->add<BuildBridgeScript>();
        for (int p = 0; p < kPieces; ++p) {
            eng::Node* piece = worldElement(
                e, "Bridge " + std::to_string(g + 1) + "." + std::to_string(p + 1), bg.node,
                {onPicture(left + kPieceWidth * (float(p) + 0.5f)), kTrackTop - kPieceHeight / 2 + 8},
                {kPieceWidth, kPieceHeight});
            parts::picture(piece, std::string(kArt) + "bridge_piece.svg");
            piece
                ->add<eng::BoxCollider2D>(eng::Vec2{kPieceWidth, kTrackDepth},
                                          eng::Vec2{0, kPieceHeight / 2 - 8 - kTrackDepth / 2})
                ->setFriction(0.0f);
            piece->setActive(bridged);
            bridge->correspondingBridges.emplace_back(piece);
            bg.pieces.emplace_back(piece);
        }
        bridge->allBridgeparts = bridge->correspondingBridges;
        bg.places.push_back(place);
    }
    return bg;
}

eng::Node* landscape(eng::Engine& e, eng::Node* camera) {
    eng::Node* land = e.createNode("Landscape", camera);
    land->setLocalPosition({kLandscapeAt * kPixel, 0, 10});  // the camera stands at z = -10
    land->setLocalScale({kPixel, kPixel, kPixel});
    land->add<eng::ui::Canvas>()->renderMode = eng::ui::RenderMode::WorldSpace;
    land->add<eng::ui::Rect>()->sizeDelta = {1920, 1080};
    return land;
}

eng::Node* train(eng::Engine& e, float frontX) {
    eng::Node* t = e.createNode("Train");
    t->setPosition({frontX, kCameraY + kTrackTop * kPixel, 0});
    auto* body = t->add<eng::Body2D>(eng::BodyType::Dynamic);
    body->setGravityScale(3);
    t->add<TrainMovementScript>();
    for (const Part& p : kParts) {
        eng::Node* part = e.createNode(p.name, t);
        part->setLocalPosition({p.x * kPixel, p.height / 2 * kPixel, 0});
        auto* s = part->add<eng::Sprite>();
        s->picture = std::string(kArt) + p.picture;
        s->size = {p.width * kPixel, p.height * kPixel};
        s->sortingOrder = 5;
        part->add<eng::BoxCollider2D>(eng::Vec2{p.width * kPixel, p.height * kPixel})->setFriction(0.0f);
        for (float wx : p.wheels) {
            eng::Node* w = e.createNode("Wheel", part);
            w->setLocalPosition({wx * kPixel, (kWheelSize / 2 - p.height / 2) * kPixel, 0});
            auto* ws = w->add<eng::Sprite>();
            ws->picture = std::string(kArt) + "train_wheel.svg";
            ws->size = {kWheelSize * kPixel, kWheelSize * kPixel};
            ws->sortingOrder = 6;
            w->add<WheelRotation>()->rotationSpeed = kWheelTurn;
        }
    }
    return t;
}

SoundManagerLvl2* sounds(eng::Engine& e) {
    eng::Node* n = e.createNode("SoundManagerLvl2");
    n->add<eng::AudioSource>();
    auto* sm = n->add<SoundManagerLvl2>();
    sm->blastSound = eng::loadClip(e, kSounds, "blast");
    sm->zoomOutSound = eng::loadClip(e, kSounds, "wing_flap");
    sm->bridgePlacedSound = eng::loadClip(e, kLevelSounds, "bridge_piece");
    sm->wrongAnswerVoice = eng::loadClip(e, kLevelSounds, "wrong_answer");
    sm->notAnsweredvoice = eng::loadClip(e, kLevelSounds, "not_answered");
    return sm;
}

void hud(eng::Engine& e, TrainControllerScript& game, ScoreManagerLvl2& score, eng::Node* pausePanel) {
    eng::Node* canvas = parts::overlay(e, "Hud", 1);
    score.ScoreText =
        eng::kit::scoreBoard(e, canvas, eng::ui::anchoredAt(parts::kTopLeft, {30, -24}, {300, 125}),
                             {.textPlace = eng::ui::at(0, 4, 260, 90), .style = {.size = 60}});
    auto* pause = parts::roundButton(e, canvas, "PauseButton",
                                     eng::ui::anchoredAt(parts::kTopRight, {-30, -24}, {130, 130}), "pause",
                                     {&game, "OnClickPauseButton"});
    pause->onClickSetActive(*pausePanel, true);
}

// A panel's row of round buttons, left to right.
void buttonRow(eng::Engine& e, eng::Node* card, float y, TrainControllerScript& game,
               eng::Node* hideOnResume) {
    std::vector<std::pair<const char*, const char*>> buttons;
    if (hideOnResume) buttons.emplace_back("resume", "OnClickUnPauseButton");
    buttons.emplace_back("restart", "OnclickRestartbutton");
    buttons.emplace_back("home", "OnclickHomebutton");
    buttons.emplace_back("quit", "OnclickQuitButton");
    const float step = 180;
    float x = -step * float(buttons.size() - 1) / 2;
    const char* names[] = {"ResumeButton", "RestartButton", "HomeButton", "QuitButton"};
    size_t first = hideOnResume ? 0 : 1;
    for (size_t i = 0; i < buttons.size(); ++i, x += step) {
        auto* b = parts::roundButton(e, card, names[first + i], eng::ui::at(x, y, 150, 150), buttons[i].first,
                                     {&game, buttons[i].second});
        if (hideOnResume && i == 0) b->onClickSetActive(*hideOnResume, false);
    }
}

void startPanel(eng::Engine& e, eng::Node* canvas, TrainControllerScript& game) {
    eng::kit::PanelParts start = eng::kit::startPanel(e, canvas,
                                                      {.name = "StartPanel",
                                                       .title = "Train Bridges",
                                                       .titlePlace = eng::ui::at(0, 165, 700, 90),
                                                       .titleStyle = {.size = 62}});
    eng::kit::label(
        e, start.card, "HowToPlay", eng::ui::at(0, 40, 660, 150),
        "Tap the answer with the same fraction to build a bridge before the train reaches the gap!",
        {.size = 36, .bold = false});
    // On the panel itself, not its card: the whole panel, shade and all, shrinks away with it.
    eng::kit::playButton(e, start.root, "PlayButton", eng::ui::at(0, -130, 190, 190))
        ->onClickCall(game, "OnClickPlayButton");
}

eng::Node* pausePanel(eng::Engine& e, eng::Node* canvas, TrainControllerScript& game) {
    eng::kit::PanelParts paused = eng::kit::pausePanel(e, canvas, {.name = "PausePanel", .title = "Paused"});
    buttonRow(e, paused.card, -90, game, paused.root);
    return paused.root;
}

// A clear layer over the play field, shown at game over while the panel grows in.
eng::Node* preventClick(eng::Engine& e, eng::Node* canvas) {
    eng::Node* n = element(e, "PreventClickImage", canvas, {}, {});
    n->get<eng::ui::Rect>()->stretch();
    auto* img = n->add<eng::ui::Image>();
    img->color = {0, 0, 0, 0};
    img->raycastTarget = true;
    n->setActive(false);
    return n;
}

eng::Node* gameOverPanel(eng::Engine& e, eng::Node* canvas, TrainControllerScript& game,
                         ScoreManagerLvl2& score) {
    eng::kit::PanelParts over =
        eng::kit::gameOverPanel(e, canvas, {.name = "GameOverPanel", .title = "Game Over"});
    // The caption ends a little left of the middle and the number begins a little right of it, so the two
    // read as one line however wide the number is.
    eng::kit::label(e, over.card, "ScoreCaption", eng::ui::at(-150, 20, 300, 80), "Score:", {.size = 56})
        ->alignment = eng::ui::TextAlign::Right;
    score.scoreonCompletion =
        eng::kit::label(e, over.card, "ScoreOnCompletion", eng::ui::at(115, 20, 200, 90), "0", {.size = 72});
    score.scoreonCompletion->alignment = eng::ui::TextAlign::Left;
    buttonRow(e, over.card, -120, game, nullptr);
    // The panel stands in the scene at scale 0, taking no presses, until the game-over check grows it in.
    over.root->setActive(true);
    return over.root;
}

}  // namespace

void buildLevel2(eng::Engine& e) {
    eng::Camera* cam = eng::makeMainCamera(e, kViewSize, eng::Color::rgb(0x5BC0F8));
    eng::Node* camera = &cam->node();
    camera->setPosition({0, kCameraY, -10});
    eng::Physics2DSettings physics;
    physics.unitsPerMetre = kUnitsPerMetre;
    e.system<eng::Physics2D>().configure(physics);

    eng::Node* land = landscape(e, camera);
    Background bg1 = background(e, land, "Background 1", kBg1At, false);
    Background bg2 = background(e, land, "Background 2", kBg2At, true);
    for (Background* bg : {&bg1, &bg2}) {
        auto* scroll = bg->node->add<BgMovementScript>();
        scroll->bg1 = bg1.node;
        scroll->bg2 = bg2.node;
        scroll->gapsBg1 = bg1.pieces;
        scroll->gapsBg2 = bg2.pieces;
    }

    // The camera's centre is kLandscapeAt left of the landscape's origin; the front's centre half its width
    // behind its nose.
    const float frontOnLandscape = kNoseAt - kParts[0].width / 2;
    const float frontX = camera->position().x + (frontOnLandscape + kLandscapeAt) * kPixel;
    eng::Node* t = train(e, frontX);
    eng::Node* front = t->findChild("TrainFront");
    auto* engineSound = front->add<eng::AudioSource>();
    engineSound->setClip(eng::loadClip(e, kLevelSounds, "train_loop"));
    engineSound->setLoop(true);
    engineSound->setVolume(0.6f);
    engineSound->setPlayOnAwake(true);
    auto* follow = camera->add<TrainCameraFollow>();
    follow->target = front;
    follow->offsetX = camera->position().x - frontX;

    auto* game = e.createNode("TrainController")->add<TrainControllerScript>();
    auto* score = e.createNode("ScoreManagerLvl2")->add<ScoreManagerLvl2>();
    sounds(e);
    game->trainFront = front;
    for (Background* bg : {&bg1, &bg2})
        for (eng::Node* p : bg->places) game->positions.emplace_back(p);
    game->backgrounds = {bg1.node, bg2.node};
    game->fractionwalls = buildTrainQuestionTemplates(e);
    game->blastPrefab = buildBlastTemplate(e, Blast::Question);

    // Later panels lie over earlier ones.
    eng::Node* panels = parts::overlay(e, "Panels", 2);
    startPanel(e, panels, *game);
    eng::Node* paused = pausePanel(e, panels, *game);
    hud(e, *game, *score, paused);
    game->preventClickImage = preventClick(e, panels);
    game->gameoverPanel = gameOverPanel(e, panels, *game, *score);
}

}  // namespace fractions
