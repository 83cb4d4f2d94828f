#pragma once
// Pieces the length game's three scenes share: the table with its ruler, the objects to measure, and the
// buttons and panels of the screen.

#include <string>

#include "games/length/objects.h"
#include "platform/core/math.h"
#include "platform/core/value.h"

namespace eng {
class Component;
class Engine;
class Node;
namespace ui {
class Button;
class Label;
struct Place;
}  // namespace ui
}  // namespace eng

namespace length::parts {

inline constexpr eng::Color kNavy = eng::Color::rgb(0x1E2A4A);
inline constexpr eng::Color kCream = eng::Color::rgb(0xFFF4DC);
inline constexpr eng::Color kCoral = eng::Color::rgb(0xFF6058);

// The camera, the table top and the ruler with its marks and numbers (on the canvas "RulerNumbers").
void buildTable(eng::Engine& e);

// An object tagged "Player" at its home, with its picture to the ruler's scale, a collider to grab it by,
// and its dragging script.
eng::Node* buildThing(eng::Engine& e, const ThingToMeasure& thing);
std::string pictureOf(const ThingToMeasure& thing);

// A screen canvas drawn over the world.
eng::Node* overlay(eng::Engine& e, const char* name, int sortingOrder);
eng::ui::Label* label(eng::Engine& e, eng::Node* parent, const char* name, const eng::ui::Place& place,
                      std::string text, float size, eng::Color color = kNavy);
// A round button with a white glyph.
eng::ui::Button* roundButton(eng::Engine& e, eng::Node* parent, const char* name, const eng::ui::Place& place,
                             const std::string& icon, eng::Component& target, const char* operation);
// A wide button with a word on it.
eng::ui::Button* wordButton(eng::Engine& e, eng::Node* parent, const char* name, const eng::ui::Place& place,
                            const std::string& word, eng::Component& target, const char* operation);
// A dimmed screen that takes every press, with a card in the middle; returns the shade, sets `card`.
eng::Node* panel(eng::Engine& e, eng::Node* canvas, const char* name, eng::Node*& card);

}  // namespace length::parts
