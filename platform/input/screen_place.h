#pragma once
// Where a node is seen on screen (pixels of the logical view, origin bottom left), for whatever presses
// there on the child's behalf: the scenario player, the monkey and the highlight.

#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/ui/bounds.h"

namespace eng {

class Engine;
class Node;

// The centre of its rectangle for a UI element, the centre of its collider for a world object that has one,
// otherwise its position as the main camera shows it. Nothing, with the reason, when it cannot be placed.
std::optional<Vec2> screenPlace(Engine& engine, Node& node, std::string& problem);

// The rectangle it covers on screen: a UI element's rectangle, a collider's extent as the main camera shows
// it, else a square about its place. Nothing when it cannot be placed.
std::optional<ui::Bounds> screenBounds(Engine& engine, Node& node);

}  // namespace eng
