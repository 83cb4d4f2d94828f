/*
 * Makes the templates that a play scene is stocked with: a numbered character that can swing, fly
 * and collide, and an answer box that stands still and is landed on. Each starts as a sized rect
 * with a picture, then gets its children and its physics parts. The order of the children matters,
 * since the header promises which comes first, so new children belong after the existing ones.
 */
#include "games/multiplication/scenes/play_templates.h"

#include <string>

#include "games/multiplication/mul_on_collision_script.h"
#include "games/multiplication/mul_shooter_script.h"
#include "games/multiplication/scenes/play_layout.h"
#include "platform/anim/animation_player.h"
#include "platform/core/engine.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/builders.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace multiplication {

namespace {
constexpr eng::Color kInk = eng::Color::rgb(0x1E2A4A);
const char* const kArt = "games/multiplication/art/";

// Returns the rect so that a caller can go on to place it, as makeBoxTemplate does with the
// landing spot.
eng::ui::Rect* addRect(eng::Node& n, eng::Vec2 size) {
    auto* rect = n.add<eng::ui::Rect>();
    rect->sizeDelta = size;
    return rect;
}

eng::ui::Image* addPicture(eng::Node& n, const std::string& picture) {
    auto* image = n.add<eng::ui::Image>();
    image->picture = kArt + picture;
    image->raycastTarget = false;  // a tap anywhere is a launch, so nothing in the play area keeps taps
    return image;
}
}  // namespace

eng::Node* makeCharacterTemplate(eng::Engine& e, int value, const eng::AnimClipRef& swing) {
    eng::Node* c = e.createTemplate(std::to_string(value));
    addRect(*c, {layout::kCharacterSize, layout::kCharacterSize});
    addPicture(*c, "number_buddy.svg");

    // Both children are centred on the character, so they turn with it about its middle.
    eng::Node* valueNode = e.createNode("Value", c);
    addRect(*valueNode, {layout::kCharacterSize * 0.6f, layout::kCharacterSize * 0.6f});
    auto* label = valueNode->add<eng::ui::Label>();
    label->text = std::to_string(value);
    // Two digits get the smaller size to fit the label's width of 84 units (140 × 0.6).
    label->fontSize = value >= 10 ? 44 : 56;
    label->color = kInk;
    label->bold = true;
    label->wrap = false;

    eng::Node* aim = e.createNode("Aim", c);
    addRect(*aim, {layout::kCharacterSize * 3.2f, layout::kCharacterSize * 0.32f});
    addPicture(*aim, "aim.svg");

    auto* body = c->add<eng::Body2D>(eng::BodyType::Dynamic);
    body->setGravityScale(0);  // it waits on the launcher until the launch gives it weight
    body->setMass(layout::kCharacterMass);
    // The circle's radius of 60 is less than half the 140-unit picture, so the picture overlaps
    // what it touches by up to 10 units.
    c->add<eng::CircleCollider2D>(layout::kCharacterRadius);
    c->add<eng::AnimationPlayer>(swing);
    c->add<MulShooterScript>();
    c->add<MulOnCollisionScript>();
    return c;
}

// The index goes only into the node's name; the boxes are otherwise alike until their labels are
// set.
BoxTemplate makeBoxTemplate(eng::Engine& e, int k) {
    BoxTemplate box;
    box.node = e.createTemplate("AnswerBox" + std::to_string(k));
    addRect(*box.node, layout::kBoxSize);
    addPicture(*box.node, "box.svg");
    // Three colliders of 640 fill the 1920-unit floor, although the pictures are only 600 wide.
    // For a box centred at y = 200 the collider is centred at 174 and spans 0 to 348, so a
    // character sinks 52 units below the picture's top before it hits.
    box.node->add<eng::BoxCollider2D>(layout::kBoxCollider, eng::Vec2{0, -layout::kBoxColliderDrop});

    // Created before the label to remain the box's first child.
    eng::Node* spot = e.createNode("LandingSpot", box.node);
    eng::ui::apply(*addRect(*spot, {10, 10}), eng::ui::at(0, layout::kLandingSpotRise, 10, 10));

    box.label = eng::ui::makeLabel(e, box.node, "Label", eng::ui::at(0, -66, 290, 136), "", 100, kInk);
    box.label->bold = true;
    box.label->wrap = false;
    return box;
}

}  // namespace multiplication
