#pragma once
// One laid-out UI element, as the window front end draws it and the input router hits it.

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
    float alpha = 1;                 // the opacity of the groups above it (its own colour aside)
    bool takesHits = false;          // when laid out; the hit test checks again at the time of the press
    bool interactable = true;        // no group above turns interaction off
    bool clipped = false;            // inside a scroll view: drawn and hit only within clip
    Bounds clip;                     // screen pixels
};

}  // namespace eng::ui
