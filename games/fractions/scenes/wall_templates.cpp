/*
 * Builds one wall template for each entry of wallQuestions. A wall has a sign, with either written
 * text or a bar of shaded cells, and three bombs above it. Each bomb's button calls the
 * MoveWallsScript of its wall, while GenerateBombsScript receives the bombs' labels and fractions
 * in matching order. The wall has a kinematic body with a trigger box; the bombs have dynamic
 * bodies and colliders of their own.
 */
#include "games/fractions/scenes/wall_templates.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "games/fractions/generate_bombs_script.h"
#include "games/fractions/move_walls_script.h"
#include "games/fractions/scenes/ui_parts.h"
#include "games/fractions/wall_questions.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/button.h"
#include "platform/ui/rect.h"

namespace fractions {

namespace {

using parts::worldElement;

constexpr float kSignCentre = 230;  // the sign near the top of the wall picture
constexpr eng::Color kShaded = eng::Color::rgb(0xFF9F2E);
// The bomb picture's round body lies a little left of and below the picture's centre.
constexpr eng::Vec2 kBodyOffset{-3.5f, -10.5f};
// At a spacing of 120 these circles, 108 across, stay 12 apart although the pictures, 150 wide,
// overlap.
constexpr float kBodyRadius = 54;

void writtenQuestion(eng::Engine& e, eng::Node* wall, const char* question) {
    eng::Node* q = worldElement(e, "Question", wall, {0, kSignCentre}, {292, 170});
    auto* label = parts::text(q, question, 52);
    label->wrap = false;
}

// A bar of equal parts, some shaded, with the question under it.
void pictureQuestion(eng::Engine& e, eng::Node* wall, int shaded, int parts) {
    eng::Node* pic = worldElement(e, "Picture", wall, {0, kSignCentre + 28}, {280, 80});
    // Cells shrink once 56 each no longer fits into 280: 4 parts give cells of 56 with the first
    // centre at -84, 8 parts give 35 and -122.5. parts must be above 0, which the caller checks.
    const float cell = std::min(56.0f, 280.0f / float(parts));
    const float left = -cell * float(parts) / 2 + cell / 2;
    for (int i = 0; i < parts; ++i) {
        eng::Node* c =
            worldElement(e, "Part " + std::to_string(i + 1), pic, {left + cell * float(i), 0}, {cell, 72});
        // The int parameter parts does not hide the namespace here, since variables are ignored
        // when a name before :: is looked up.
        auto* img = parts::picture(c, "games/fractions/art/fraction_cell.svg");
        if (i < shaded) img->color = kShaded;
    }
    eng::Node* caption = worldElement(e, "Caption", wall, {0, kSignCentre - 55}, {292, 50});
    parts::text(caption, "shaded = ?", 34);
}

eng::Node* bomb(eng::Engine& e, eng::Node* group, int index, const BombFace& face, MoveWallsScript& wall) {
    const float x = kBombSpacing * float(index - 1);
    eng::Node* b =
        worldElement(e, "Bomb " + std::to_string(index + 1), group, {x, 0}, {kBombSize, kBombSize});
    b->setTag(face.correct ? "correct" : "wrong");
    parts::picture(b, "games/fractions/art/bomb.svg", true);
    b->add<eng::ui::Button>()->onClickCall(wall, "OnClickButton");
    // Dynamic, but with gravity off and rotation fixed, so the bomb hangs still and upright until
    // something moves it.
    auto* body = b->add<eng::Body2D>(eng::BodyType::Dynamic);
    body->setGravityScale(0);
    body->setFixedRotation(true);
    b->add<eng::CircleCollider2D>(kBodyRadius, kBodyOffset);
    eng::Node* f = worldElement(e, "Face", b, kBodyOffset, {84, 60});
    // Two-digit denominators need a smaller size to stay inside the bomb's face.
    auto* label = parts::text(f, face.fraction, std::strlen(face.fraction) > 3 ? 27 : 32);
    label->wrap = false;
    return b;
}

eng::Node* wall(eng::Engine& e, size_t number, const WallQuestion& q) {
    char name[32];
    std::snprintf(name, sizeof name, "FractionWall%02zu", number);
    eng::Node* w = e.createTemplate(name);
    w->setTag("walls");
    auto* r = w->add<eng::ui::Rect>();
    r->sizeDelta = {kWallWidth, kWallHeight};
    parts::picture(w, "games/fractions/art/wall_wide.svg");
    w->add<eng::Body2D>(eng::BodyType::Kinematic);
    // The box ends 400 above the wall's centre. A bomb's circle reaches down to 490 - 10.5 - 54 =
    // 425.5, so the bombs start clear of it.
    w->add<eng::BoxCollider2D>(eng::Vec2{kWallWidth, kWallHeight})->setTrigger(true);
    auto* move = w->add<MoveWallsScript>();
    move->speed = kWallSpeed;
    auto* faces = w->add<GenerateBombsScript>();

    if (q.parts > 0)
        pictureQuestion(e, w, q.shadedParts, q.parts);
    else
        writtenQuestion(e, w, q.question);

    eng::Node* group =
        worldElement(e, "Bombs", w, {0, kBombsAboveCentre}, {kBombSpacing * 2 + kBombSize, kBombSize});
    for (int i = 0; i < 3; ++i) {
        eng::Node* b = bomb(e, group, i, q.bombs[size_t(i)], *move);
        // The label is found by the name given in bomb(), so the two must agree. bombText[i] and
        // fractions[i] belong to the same bomb.
        faces->bombText.emplace_back(b->findChild("Face")->get<eng::ui::Label>());
        faces->fractions.emplace_back(q.bombs[size_t(i)].fraction);
    }
    return w;
}

}  // namespace

std::vector<eng::Ref<eng::Node>> buildWallTemplates(eng::Engine& e) {
    std::vector<eng::Ref<eng::Node>> out;
    size_t n = 0;
    // n is raised before use, so the names start at FractionWall01.
    for (const WallQuestion& q : wallQuestions()) out.emplace_back(wall(e, ++n, q));
    return out;
}

}  // namespace fractions
