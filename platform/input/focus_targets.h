#pragma once
// What a child could choose in the running scene, in reading order: the targets that the highlight steps
// through for a keyboard or switch user, found without knowing any game.
//
// - buttons a child can see and press: active, enabled, interactable, in the view and not covered by another
//   element at their centre (a button shrunk to nothing takes no hits, so it is left out too);
// - other UI elements that take presses or drags of their own (a tapped option, a piece to drag out of a
//   palette), visible the same way;
// - world objects with an enabled collider whose scripts take presses or follow a held pointer (the
//   characters and animals of a game), in the view and not under a UI element or another object at their
//   centre;
// - while a piece is held (picked to be placed), only where it can go: for a UI piece the visible elements
//   that take drops, for a world piece the nodes marked with a DropPlace; and the piece itself, to put back.
//
// Targets marked with a FocusOrder keep the order their ranks give them (a winding number line).

#include <vector>

#include "platform/core/math.h"
#include "platform/ui/bounds.h"

namespace eng {

class Engine;
class Node;

struct FocusTarget {
    enum class Kind {
        Press,  // chosen by a tap
        Piece,  // chosen to be picked, then placed by a drag
        Place,  // where a held piece can be put
    };
    Node* node = nullptr;
    Kind kind = Kind::Press;
    Vec2 place;         // where a finger would press, screen pixels
    ui::Bounds bounds;  // what the highlight goes round
    bool inWorld = false;
};

// The buttons a child can see and press now, at their places, in creation order.
std::vector<FocusTarget> visibleButtons(Engine& engine);

// Every target of the scene in reading order (rows from the top, each from the left). With `held`, the
// places for that piece and the piece itself.
std::vector<FocusTarget> focusTargets(Engine& engine, const FocusTarget* held = nullptr);

// Rows from the top of the view down, each from the left: a target joins the row of the first target above
// it when its centre lies within that one's height.
void sortReadingOrder(std::vector<FocusTarget>& targets);

// Targets marked with a FocusOrder go together, by rank, where the first of them stands (focus_order.h).
void keepGivenOrder(std::vector<FocusTarget>& targets);

}  // namespace eng
