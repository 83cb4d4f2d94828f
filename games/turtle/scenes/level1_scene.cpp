/*
 * Builds the play scene from back to front: the camera and physics, the beach with its trigger
 * bodies, the name boxes, the stars and score, the scripts, and last the panels. The helpers place
 * nodes by the numbers in layout.h and return the labels, stars and sound script they make.
 * buildLevel1 keeps those results, because the controller and score manager that need them are
 * created later, and fills in the scripts' fields at the end, once everything they refer to
 * exists.
 */
#include <array>
#include <cmath>
#include <string>

#include "games/turtle/character_script.h"
#include "games/turtle/scenes/layout.h"
#include "games/turtle/scenes/parts.h"
#include "games/turtle/scenes/scenes.h"
#include "games/turtle/score_manager_script.h"
#include "games/turtle/turt_controller_script.h"
#include "games/turtle/turt_load_scene_script.h"
#include "games/turtle/turt_sound_manager_script.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/kit/music.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/shape.h"
#include "platform/render/sprite.h"
#include "platform/ui/builders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace turtle {

namespace {
using namespace layout;
constexpr eng::Color kInk = eng::Color::rgb(0x1E2A4A);
const std::string kArt = "games/turtle/art/";
const char* const kSounds = "games/turtle/sounds";

// An unseen body that reports contact without blocking, so creatures pass through it. The collider
// is centred on the node, so centre and size are its whole extent. A null tag leaves the node
// untagged, and it can then be told apart only by its name.
void body(eng::Engine& e, const char* name, const char* tag, eng::Vec2 centre, eng::Vec2 size) {
    eng::Node* n = e.createNode(name);
    if (tag) n->setTag(tag);
    n->setLocalPosition({centre.x, centre.y, 0});
    n->add<eng::BoxCollider2D>(size)->setTrigger(true);
}

// The centre is the middle of the shape, not a corner, so callers turn a pair of edges into a
// midpoint and a length. A higher order is drawn over a lower one: sky at -20, up to the small
// pictures at -12.
void shape(eng::Engine& e, const char* name, eng::Vec2 centre, eng::Vec2 size, eng::Color color, int order,
           eng::ShapeKind kind = eng::ShapeKind::Rectangle) {
    eng::Node* n = e.createNode(name);
    n->setLocalPosition({centre.x, centre.y, 0});
    auto* s = n->add<eng::Shape>();
    s->kind = kind;
    s->size = size;
    s->color = color;
    s->sortingOrder = order;
}

void piece(eng::Engine& e, const char* name, const char* file, eng::Vec2 centre, eng::Vec2 size, int order) {
    eng::Node* n = e.createNode(name);
    n->setLocalPosition({centre.x, centre.y, 0});
    auto* sprite = n->add<eng::Sprite>();
    sprite->picture = kArt + file;
    sprite->size = size;
    sprite->sortingOrder = order;
}

// The beach: sky, far dunes, sand with the creatures' track, grass, in flat colour (so a zoom costs no
// re-rasterising of large pictures), and the sea, sun, clouds and shells as small pictures on it.
void beach(eng::Engine& e) {
    // One unit is spare at each end: the width is 14.3 + 8.9 + 2 = 25.2 around x = 2.7, so the
    // strips run from -9.9 to 15.3 and no edge shows in the normal or the zoomed view.
    const float width = kBeachRight - kBeachLeft + 2, middle = (kBeachLeft + kBeachRight) / 2;
    // This strip fills y 1.85 to 4. Above it, up to the view's top at 5, the camera's background
    // colour serves as the highest sky. The two paler strips below stand on the horizon and
    // overlap this one at the same order, so only the sequence of the calls sets them apart.
    shape(e, "SkyLow", {middle, (kHorizon + 4) / 2}, {width, 4 - kHorizon}, eng::Color::rgb(0x8CD3FA), -20);
    shape(e, "SkyLower", {middle, kHorizon + 0.6f}, {width, 1.2f}, eng::Color::rgb(0xBDE6FC), -20);
    shape(e, "SkyLowest", {middle, kHorizon + 0.25f}, {width, 0.5f}, eng::Color::rgb(0xE6F6FE), -20);
    // Each dune is an ellipse centred on the horizon. The sand has a higher order and hides the
    // lower half, so a height of 1.3 shows as a hill of 0.65.
    for (auto [x, w, h] : {std::array<float, 3>{-3, 10, 1.3f}, {5, 12, 1.0f}, {12, 9, 1.4f}})
        shape(e, "Dune", {x, kHorizon}, {w, h}, eng::Color::rgb(0xBBE7BF), -19, eng::ShapeKind::Circle);
    shape(e, "Sand", {middle, (kHorizon + kGrassTop) / 2}, {width, kHorizon - kGrassTop},
          eng::Color::rgb(0xFFE694), -18);
    // Tied to the creatures' start height, so the track moves with the lane if that is changed.
    shape(e, "Track", {middle, kCreatureStart.y - 0.1f}, {width, 0.65f}, eng::Color::rgb(0xF5D78A), -17);
    // 0.056 units is about 6 reference pixels, the thickness of an outline. It lies over the sand,
    // so it also covers the seam with the dunes.
    shape(e, "Horizon", {middle, kHorizon}, {width, 0.056f}, eng::Color::rgb(0x1E2A4A), -16);
    // The grass runs from -2.41 down to -6, one unit below the foot of the view.
    shape(e, "Grass", {middle, (kGrassTop - 6) / 2}, {width, kGrassTop + 6}, eng::Color::rgb(0x6CCB4A), -15);
    shape(e, "GrassEdge", {middle, kGrassTop}, {width, 0.056f}, eng::Color::rgb(0x1E2A4A), -14);
    // The centre is worked out from the edges: x spans -9.6 to -5.9 and the top is at 1.86, level
    // with the horizon. The "Water" body, at x -6.6 to -6.2, therefore lies just inside the sea's
    // right edge; move the two together.
    piece(e, "Sea", "sea.svg", {kBeachLeft - 0.7f + 1.85f, kHorizon - 3.6f}, {3.7f, 7.22f}, -13);
    // The fmod term staggers the tufts so they don't stand in a line: x = -5.5 lowers a tuft by
    // 0.06, the next at -3.6 by 0.288, the next at -1.7 by 0.156. Starting right of -6 keeps the
    // term from going negative.
    for (float x = -5.5f; x < kBeachRight; x += 1.9f)
        piece(e, "GrassTuft", "grass_tuft.svg", {x, kGrassTop - 0.45f - 0.12f * std::fmod(x + 6, 3.0f)},
              {0.6f, 0.45f}, -12);
    piece(e, "Sun", "sun.svg", {1.9f, 3.9f}, {1.48f, 1.48f}, -12);
    for (auto [x, y] :
         {std::array<float, 2>{-4.3f, 3.6f}, {-1.2f, 3.3f}, {3.9f, 4.0f}, {9.5f, 3.4f}, {12.6f, 4.1f}})
        piece(e, "Cloud", "cloud.svg", {x, y}, {2.37f, 1.18f}, -12);
    struct Deco {
        const char* file;
        float x, y;
    };
    for (const Deco& d :
         {Deco{"starfish.svg", -4.9f, 1.2f}, Deco{"shell.svg", -1.6f, 0.6f}, Deco{"pebble.svg", 1.3f, 0.75f},
          Deco{"starfish.svg", 0.4f, -2.0f}, Deco{"shell.svg", 4.8f, 1.1f}, Deco{"pebble.svg", 7.6f, -2.05f},
          Deco{"starfish.svg", 9.8f, 0.7f}, Deco{"shell.svg", 12.4f, -1.95f}})
        piece(e, "Shell", d.file, {d.x, d.y},
              {0.55f, 0.55f * (std::string(d.file) == "pebble.svg" ? 0.62f : 1)}, -12);
    body(e, "Border", nullptr, kBorderCentre, kBorderSize);
    body(e, "Water", "water", kWaterCentre, kLaneEndSize);
    body(e, "BorderNotAnswered", nullptr, kEdgeCentre, kLaneEndSize);
}

// The canvas of the name boxes and the effects. It is seen through the camera, on the plane of the
// creatures; while the camera zooms in it stays in the world instead, so it zooms with everything else.
eng::Node* playCanvas(eng::Engine& e, eng::Camera& camera) {
    // The plane distance of 10 cancels the camera's z of -10, which puts the canvas at z = 0 with
    // the creatures. At 108 pixels to a unit, 1920 by 1080 covers the view's 17.8 by 10 units.
    eng::Node* n = e.createNode("PlayCanvas");
    auto* canvas = n->add<eng::ui::Canvas>();
    canvas->renderMode = eng::ui::RenderMode::ScreenCamera;
    canvas->camera = &camera;
    canvas->planeDistance = -kCamera.z;
    n->add<eng::ui::Rect>()->sizeDelta = {1920, 1080};
    return n;
}

// Returns the labels from left to right. The controller finds a box as its label's parent, so each
// label must stay a direct child of its box.
std::vector<eng::Ref<eng::ui::Label>> nameBoxes(eng::Engine& e, eng::Node& canvas) {
    std::vector<eng::Ref<eng::ui::Label>> labels;
    for (size_t k = 0; k < kBoxX.size(); ++k) {
        auto* sign = eng::ui::makeImage(e, &canvas, "NameBox" + std::to_string(k + 1),
                                        eng::ui::fromCorner(kBoxX[k], kBoxY, kBoxSize.x, kBoxSize.y),
                                        kArt + "name_box.svg");
        // The box takes taps through its hit area, as a world object; its picture takes none.
        sign->raycastTarget = false;
        eng::Node* box = &sign->node();
        // The hit area has the size of the picture, in canvas pixels, and starts disabled, so a
        // box can't be hit until its collider is switched on.
        box->add<eng::BoxCollider2D>(kBoxSize)->setEnabled(false);
        box->add<CharacterScript>()->isBox = true;
        auto* label = eng::ui::makeLabel(e, box, "Text", eng::ui::at(0, 4, kBoxSize.x - 50, kBoxSize.y - 30),
                                         "", 36, kInk);
        label->bold = true;
        labels.push_back(label);
    }
    return labels;
}

// What the score manager needs from the top of the screen, held until that script is created.
// Stars are shrunk from index 0, so the leftmost goes first.
struct Hud {
    std::vector<eng::Ref<eng::Node>> stars;
    eng::ui::Label* score = nullptr;
};

Hud hud(eng::Engine& e, eng::Node& canvas) {
    Hud h;
    for (size_t i = 0; i < kStarX.size(); ++i) {
        auto* star = eng::ui::makeImage(e, &canvas, "Star" + std::to_string(i + 1),
                                        eng::ui::fromCorner(kStarX[i], kTopY, kStarSize, kStarSize),
                                        kArt + "star.svg");
        star->raycastTarget = false;
        h.stars.push_back(&star->node());
    }
    auto* pill =
        eng::ui::makeImage(e, &canvas, "ScoreBoard", eng::ui::fromCorner(kScoreAt.x, kScoreAt.y, 260, 110),
                           kArt + "score_board.svg");
    pill->raycastTarget = false;
    h.score = eng::ui::makeLabel(e, &pill->node(), "ScoreText", eng::ui::at(30, 0, 150, 100), "0", 68, kInk);
    h.score->bold = true;
    h.score->wrap = false;
    return h;
}

// The crawl gets a source on a node of its own, so its clip is set and controlled apart from the
// source beside the sound script.
TurtSoundManagerScript* sounds(eng::Engine& e) {
    auto clip = [&](const char* name) { return eng::loadClip(e, kSounds, name); };
    eng::Node* n = e.createNode("SoundManager");
    n->add<eng::AudioSource>();
    auto* s = n->add<TurtSoundManagerScript>();
    s->correctSound = clip("correct");
    s->wrongsound = clip("wrong");
    s->waveSound = clip("wave");
    s->buttonClick = eng::loadClip(e, "app/sounds", "click");
    auto* crawl = e.createNode("CrawlSource")->add<eng::AudioSource>();
    crawl->setClip(clip("crawl"));
    s->crawlSource = crawl;
    // Quieter than in the menu, under the crawl and the wave.
    eng::kit::music(e, "GameMusic", {.folder = kSounds, .volume = 0.5f});
    return s;
}
}  // namespace

void buildLevel1(eng::Engine& e) {
    eng::Camera* camera = eng::makeMainCamera(e, kViewSize, eng::Color::rgb(0x5BC0F8));
    camera->node().setLocalPosition(kCamera);
    eng::Physics2DSettings physics;
    physics.unitsPerMetre = kUnitsPerMetre;
    // Without gravity nothing pulls the creatures off the lane as they crawl.
    physics.gravity = {0, 0};
    e.system<eng::Physics2D>().configure(physics);
    beach(e);
    eng::Node* creatures = e.createNode("Creatures");
    eng::Node* names = e.createNode("NameTags");
    // The nodes put under this one by makeCreatureTemplates only carry names; an inactive parent
    // keeps them out of the running scene.
    names->setActive(false);

    eng::Node* play = playCanvas(e, *camera);
    std::vector<eng::Ref<eng::ui::Label>> labels = nameBoxes(e, *play);
    // The stars, score and panels have their own canvas, because the controller moves the play
    // canvas into the world during a zoom and would take them along.
    eng::Node* top = eng::ui::makeCanvas(e, "HudCanvas", 1);
    Hud h = hud(e, *top);

    // The scripts, in the order they first run.
    auto* controller = e.createNode("GameController")->add<TurtControllerScript>();
    auto* score = e.createNode("ScoreManager")->add<ScoreManagerScript>();
    TurtSoundManagerScript* sound = sounds(e);
    auto* loader = e.createNode("SceneLoader")->add<TurtLoadSceneScript>();

    // The targets are plain copied pointers, so all three scripts have to exist by this point.
    PanelTargets targets{controller, sound, loader};
    eng::Node* pausePanel = buildPausePanel(e, *top, targets);
    eng::Node* pause = buildPauseButton(e, *top, targets, *pausePanel);
    // The pause button needs the panel it opens, so the panel is built first and would lie under
    // the button. Moving it to the last place puts it on top again; the two panels built next come
    // after both.
    pausePanel->setSiblingIndex(top->childCount() - 1);
    eng::Node* gameOver = buildGameOverPanel(e, *top, targets, score);
    buildStartPanel(e, *top, targets);

    controller->parentTortoise = creatures;
    controller->parentCanvas = play;
    controller->gameOverPanel = gameOver;
    controller->wrongParticle = makeWrongParticle(e);
    controller->correctParticle = makeCorrectParticle(e);
    controller->pauseButton = pause;
    // The order of the templates matters: the controller picks by index, with 0 to 19 as the four
    // bands of five.
    controller->tortoiseArr = makeCreatureTemplates(e, *names);
    controller->fourTexts = labels;

    score->stars = h.stars;
    score->ScoreText = h.score;
}

}  // namespace turtle
