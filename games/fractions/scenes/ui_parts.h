#pragma once
// Small builders for the fractions scenes' user interface: elements placed from their parent's centre (or a
// corner), pictures, labels and buttons in the game's look.

#include <string>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/kit/look.h"
#include "platform/kit/parts.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace fractions::parts {

inline constexpr eng::Color kInk = eng::kit::kNavy;
inline constexpr eng::Color kCream = eng::kit::kCream;

inline constexpr eng::Vec2 kCentre{0.5f, 0.5f};
inline constexpr eng::Vec2 kTopLeft{0, 1};
inline constexpr eng::Vec2 kTopRight{1, 1};

// The glyph on the game's round buttons (eng::kit::RoundButton): a little smaller than the kit's, and raised
// off the rim at the button's foot.
inline constexpr float kGlyphSize = 0.5f;
inline constexpr float kGlyphRise = 0.06f;

// A rectangle `size` big whose pivot sits `pos` away from the anchor point of its parent; anchor and pivot
// are the same point of both (the centres, or a corner).
eng::Node* element(eng::Engine& e, std::string name, eng::Node* parent, eng::Vec2 pos, eng::Vec2 size,
                   eng::Vec2 anchor = kCentre);
// The same inside a world-space canvas, where the physics reads node positions before the first layout:
// the node starts where its rectangle will be.
eng::Node* worldElement(eng::Engine& e, std::string name, eng::Node* parent, eng::Vec2 pos, eng::Vec2 size);

eng::ui::Image* picture(eng::Node* n, std::string path, bool takesHits = false);
eng::ui::Label* text(eng::Node* n, std::string text, float fontSize, eng::Color color = kInk,
                     bool bold = true);

// The kit's round button with the game's glyph (kGlyphSize, kGlyphRise), bound to `call`.
eng::ui::Button* roundButton(eng::Engine& e, eng::Node* parent, std::string name, const eng::ui::Place& place,
                             std::string icon, eng::kit::Call call);

// A screen canvas drawn over the world.
eng::Node* overlay(eng::Engine& e, std::string name, int sortingOrder);

}  // namespace fractions::parts
