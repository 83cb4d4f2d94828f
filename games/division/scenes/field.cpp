#include "games/division/scenes/field.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/division/drag_sheep.h"
#include "games/division/fence_positions.h"
#include "games/division/sheep_back.h"
#include "games/division/upright.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/drop_place.h"
#include "platform/physics3d/body3d.h"
#include "platform/physics3d/collider3d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/world_quad.h"
#include "platform/ui/button.h"

namespace division::field {

namespace {
constexpr int kGroundOrder = -30000;  // under everything that stands
constexpr float kFenceHeight = 0.11f;

// The 90 degree turn about x lays the quad down, so size.x runs across the field and size.y into
// its depth. There is no Upright on it, so the order given here stays.
eng::WorldQuad* flat(eng::Engine& e, eng::Node* parent, const std::string& name, eng::Vec3 at, eng::Vec2 size,
                     const std::string& picture, eng::Vec2 tiles, int order, int cuts) {
    eng::Node* n = e.createNode(name, parent);
    n->setLocalPosition(at);
    n->setLocalEulerAngles({90, 0, 0});
    auto* q = n->add<eng::WorldQuad>();
    q->picture = picture;
    q->size = size;
    q->tiles = tiles;
    q->sortingOrder = order;
    q->subdivisions = cuts;
    return q;
}

// A standing picture: its node on the ground, the picture lifted so that its foot touches it.
eng::Node* standing(eng::Engine& e, eng::Node* parent, const std::string& name, eng::Vec3 at, float size,
                    const std::string& picture) {
    eng::Node* n = e.createNode(name, parent);
    n->setLocalPosition(at);
    eng::Node* pic = e.createNode("Picture", n);
    pic->setLocalPosition({0, size / 2, 0});
    auto* s = pic->add<eng::Sprite>();
    s->picture = picture;
    s->size = {size, size};
    // Upright turns only the picture child towards the screen; this node keeps its own rotation.
    n->add<Upright>();
    return n;
}

void fenceSide(eng::Engine& e, eng::Node* farm, const std::string& name, eng::Vec3 at, float yaw,
               float length) {
    eng::Node* n = e.createNode(name, farm);
    n->setLocalPosition(at);
    n->setLocalEulerAngles({0, yaw, 0});
    auto* q = n->add<eng::WorldQuad>();
    q->picture = kArt + "fence.svg";
    q->size = {length, kFenceHeight};
    // About one picture for each 0.22 of length, rounded so that none is cut: a side of 0.8 gives
    // 3.64, so 4 pictures. A very short side still gets one.
    q->tiles = {std::max(1.0f, std::round(length / 0.22f)), 1};
    q->subdivisions = 2;
    n->add<Upright>();
}
}  // namespace

int slotsPerFarm(int m) {
    switch (m) {
        case 2:
        case 3:
            return 9;
        case 4:
            return 7;
        case 5:
            return 6;
        default:
            return 5;
    }
}

namespace {
// For m farms: their size, how far out the outer ones stand, how near they are, and how much further back
// the middle of the arch lies. Found by checking every way from every sheep to every farm (with the sheep's
// half width to spare), largest farms first.
struct Arch {
    float width, depth, halfSpan, outerZ, rise;
};
const Arch& archFor(int m) {
    static const Arch arches[] = {
        {1.3f, 0.82f, 1.33f, -1.65f, 0.5f},    // 2
        {1.3f, 0.8f, 1.59f, -1.72f, 0.21f},    // 3
        {1.0f, 0.64f, 1.81f, -1.65f, 0.36f},   // 4
        {0.71f, 0.62f, 1.97f, -1.63f, 0.31f},  // 5
        {0.56f, 0.55f, 2.03f, -1.67f, 0.38f},  // 6
    };
    return arches[std::clamp(m, 2, 6) - 2];
}
}  // namespace

float farmWidth(int m) { return archFor(m).width; }
float farmDepth(int m) { return archFor(m).depth; }

eng::Vec3 farmCentre(int m, int k) {
    const Arch& a = archFor(m);
    const float u = m > 1 ? 2 * float(k - 1) / float(m - 1) - 1 : 0;  // -1 at the left end, 1 at the right
    return {u * a.halfSpan, 0, a.outerZ + a.rise * (1 - u * u)};
}

void buildCameraAndGround(eng::Engine& e) {
    eng::Node* cam = e.createNode("Main Camera");
    cam->setTag("MainCamera");
    cam->setLocalPosition({0, kCameraY, kCameraZ});
    // Looking down 39 degrees from a height of 2.5, the middle of the view meets the ground about
    // 3.09 ahead, near z = -2.3, between the rows of sheep and the trees.
    cam->setLocalEulerAngles({kCameraPitch, 0, 0});
    auto* c = cam->add<eng::Camera>();
    c->orthographic = false;
    c->fieldOfView = kFieldOfView;
    c->nearClip = 0.1f;
    c->farClip = 60;
    c->background = eng::Color::rgb(0x5BC0F8);

    flat(e, nullptr, "Ground", {0, 0, -1}, {16, 14}, kArt + "grass.svg", {12, 10}, kGroundOrder, 2);
    // Round the field: trees along the far side, bales and a trough at the ends.
    eng::Node* around = e.createNode("Around");
    // Two trees behind the farms, seen whole in the gaps between the labels along the top.
    for (int i = 0; i < 2; ++i)
        standing(e, around, "Tree" + std::to_string(i), {i ? 1.0f : -1.0f, 0, -0.8f}, 0.75f,
                 kArt + "tree.svg");
    standing(e, around, "Hay1", {-2.05f, 0, -2.5f}, 0.3f, kArt + "hay.svg");
    standing(e, around, "Hay2", {-2.15f, 0, -2.2f}, 0.26f, kArt + "hay.svg");
    standing(e, around, "Trough", {1.9f, 0, -2.55f}, 0.3f, kArt + "trough.svg");
}

eng::Node* buildSheepTemplate(eng::Engine& e) {
    eng::Node* t = e.createTemplate("Sheep");
    t->setTag("Sheep");
    // The picture is a child so that Upright can turn it to the screen while the sheep's own node
    // keeps the direction it faces, from which the front, back or side view is chosen.
    eng::Node* pic = e.createNode("Picture", t);
    pic->setLocalPosition({0, kSheepSize / 2, 0});
    auto* s = pic->add<eng::Sprite>();
    s->picture = kArt + "sheep_side.svg";
    s->size = {kSheepSize, kSheepSize};
    t->add<eng::Body3D>();
    // The box is centred half its height up, so its bottom is level with the sheep's feet at y =
    // 0.
    t->add<eng::BoxCollider3D>(eng::Vec3{0.18f, kSheepSize, 0.18f}, eng::Vec3{0, kSheepSize / 2, 0});
    auto* bleat = t->add<eng::AudioSource>();
    bleat->setClip(eng::loadClip(e, kSounds, "bleat"));
    t->add<DragSheep>();
    t->add<SheepBack>();
    auto* look = t->add<Upright>();
    look->front = kArt + "sheep_front.svg";
    look->back = kArt + "sheep_back.svg";
    look->side = kArt + "sheep_side.svg";
    // Without this reference Upright still turns and sorts the picture, but does not change
    // between the three views.
    look->picture = s;
    return t;
}

eng::Node* buildFarmSet(eng::Engine& e, int m, float x) {
    eng::Node* set = e.createTemplate("Farms" + std::to_string(m));
    set->setTag("Farm");
    const float w = farmWidth(m), d = farmDepth(m);
    const int slots = slotsPerFarm(m);
    const int cols = m == 4 ? 4 : m == 6 ? 2 : 3;
    const int rows = (slots + cols - 1) / cols;
    for (int k = 1; k <= m; ++k) {
        // The set is turned half round when it is placed at (x, 0, kFarmsZ): a local (x', z') lands at
        // (x - x', kFarmsZ - z') in the world.
        const eng::Vec3 at = farmCentre(m, k);
        eng::Node* farm = e.createNode("Farm" + std::to_string(k), set);
        farm->setTag("F" + std::to_string(k));
        farm->setLocalPosition({x - at.x, 0, kFarmsZ - at.z});
        auto* area = farm->add<eng::BoxCollider3D>(eng::Vec3{w, 0.5f, d}, eng::Vec3{0, 0.25f, 0});
        area->setTrigger(true);
        // A keyboard or switch user's picked sheep is dragged to the middle of the farm.
        farm->add<eng::DropPlace>();
        auto* fence = farm->add<FencePositions>();

        flat(e, farm, "Floor", {0, 0.004f, 0}, {w - 0.02f, d - 0.02f}, kArt + "farm_floor.svg",
             {std::max(1.0f, std::round(w / 0.4f)), 2}, kGroundOrder + 1, 3);
        fenceSide(e, farm, "FenceNear", {0, kFenceHeight / 2, d / 2}, 0, w);
        fenceSide(e, farm, "FenceFar", {0, kFenceHeight / 2, -d / 2}, 0, w);
        fenceSide(e, farm, "FenceLeft", {-w / 2, kFenceHeight / 2, 0}, 90, d);
        fenceSide(e, farm, "FenceRight", {w / 2, kFenceHeight / 2, 0}, 90, d);

        const float sx = (w - 0.14f) / float(cols), sz = (d - 0.16f) / float(rows);
        for (int i = 0; i < slots; ++i) {
            const int c = i % cols, r = i / cols;
            eng::Node* slot = e.createNode("Slot" + std::to_string(i + 1), farm);
            // Stagger odd rows a little, so the sheep do not stand in file.
            const float stagger = r % 2 ? 0.25f * sx : 0;
            slot->setLocalPosition(
                {(float(c) - float(cols - 1) / 2) * sx + stagger, 0, (float(r) - float(rows - 1) / 2) * sz});
            fence->positions.push_back(slot);
        }
        // The sign stands before the near fence, facing the rows: behind the far one, the middle farms' signs
        // would stand under the labels along the top.
        eng::Node* full = standing(e, farm, "Full", {0, 0, d / 2 + 0.08f}, 0.36f, kArt + "full_sign.svg");
        full->setActive(false);  // hidden from the first frame drawn
        fence->Full = full;
    }
    return set;
}

}  // namespace division::field
