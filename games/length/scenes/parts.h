#pragma once
// Pieces the length game's three scenes share: the table with its ruler, the objects to measure, and the
// buttons and panels of the screen.

#include <string>

#include "games/length/objects.h"
#include "platform/core/math.h"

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

// The camera, the table top and the ruler with its marks and numbers (on the canvas "RulerNumbers").
void buildTable(eng::Engine& e);

// An object tagged "Player" at its home, with its picture to the ruler's scale, a collider to grab it by,
// and its dragging script.
eng::Node* buildThing(eng::Engine& e, const ThingToMeasure& thing);
std::string pictureOf(const ThingToMeasure& thing);

// A screen canvas drawn over the world.
eng::Node* overlay(eng::Engine& e, const char* name, int sortingOrder);

}  // namespace length::parts
