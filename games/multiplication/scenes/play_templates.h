#pragma once
// The templates of a play scene: the number characters and the three answer boxes.

#include "platform/anim/animation_clip.h"

namespace eng {
class Engine;
class Node;
namespace ui {
class Label;
}
}  // namespace eng

namespace multiplication {

// A character named by its value alone: picture, value label (first child), aim arrow (second child), body,
// collision circle, swing, launch and landing.
eng::Node* makeCharacterTemplate(eng::Engine& engine, int value, const eng::AnimClipRef& swing);

// Answer box k: its landing spot (first child), its label (a direct child), the picture that shows the
// outcome and the collision box that ends a flight.
struct BoxTemplate {
    eng::Node* node = nullptr;
    eng::ui::Label* label = nullptr;
};
BoxTemplate makeBoxTemplate(eng::Engine& engine, int k);

}  // namespace multiplication
