#pragma once
// One laid-out UI element, as the input router hits it and the window front end draws it.

#include "platform/ui/bounds.h"

namespace eng {
class Node;
}

namespace eng::ui {

class Button;
class Canvas;
class Image;
class Label;
class Rect;

struct UiElement {
    Node* node = nullptr;
    Rect* rect = nullptr;
    Image* image = nullptr;  // enabled components on the node, or null
    Label* label = nullptr;
    Button* button = nullptr;
    Node* target = nullptr;          // where a hit goes: the node, or the button it is part of
    const Canvas* canvas = nullptr;  // the root canvas
    Bounds screen;                   // screen pixels, origin bottom left
    float pixelScale = 1;            // screen pixels per reference pixel (for font sizes)
    float alpha = 1;                 // the groups' opacity above it, times nothing of its own colour
    bool takesHits = false;
    bool interactable = true;  // no group above turns interaction off
    bool clipped = false;      // inside a scroll view: drawn and hit only within clip
    Bounds clip;               // screen pixels
    bool hitAt(Vec2 p) const { return takesHits && screen.contains(p) && (!clipped || clip.contains(p)); }
};

}  // namespace eng::ui
