#pragma once
// Short ways for scene code to build UI: a place in the parent rectangle, then one call per element.
//
//   Node* canvas = ui::makeCanvas(e, "Canvas");
//   ui::makeImage(e, canvas, "Background", ui::fill(), "app/art/sky.svg");
//   Button* play = ui::makeButton(e, canvas, "Play", ui::at(0, -200, 400, 160), "app/art/button.svg",
//   "Play"); play->onClickCall(*menu, "Play");

#include <string>

#include "platform/core/math.h"

namespace eng {
class Engine;
class Node;
}  // namespace eng

namespace eng::ui {

class Button;
class Image;
class Label;
class Rect;
class ScrollView;

// Where an element sits in its parent (see Rect for the meaning of each part). Lengths in reference pixels.
struct Place {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100, 100};
};

// Centred on the parent's centre, offset by (x, y), of the given size.
Place at(float x, float y, float width, float height);
// Centred at (x, y) from the parent's bottom left corner, of the given size.
Place fromCorner(float x, float y, float width, float height);
// Anchored at a point of the parent (0..1 each way), the element's own matching point placed there and then
// offset: anchoredAt({0, 1}, {20, -20}, {200, 80}) hangs from the top left corner, 20 pixels in.
Place anchoredAt(Vec2 anchor, Vec2 offset, Vec2 size);
// The whole parent rectangle, less a margin on every side.
Place fill(float margin = 0);

void apply(Rect& rect, const Place& place);

// A screen-overlay canvas on a new root node.
Node* makeCanvas(Engine& engine, std::string name, int sortingOrder = 0);
// A node with only a rectangle: a panel or a row to hold other elements.
Node* makeRect(Engine& engine, Node* parent, std::string name, const Place& place);
Image* makeImage(Engine& engine, Node* parent, std::string name, const Place& place, std::string picture,
                 Color color = {});
Label* makeLabel(Engine& engine, Node* parent, std::string name, const Place& place, std::string text,
                 float fontSize = 48, Color color = Color::rgb(0x000000));
// An image that takes hits, a button, and (unless the text is empty) a child "Text" with a label filling it.
Button* makeButton(Engine& engine, Node* parent, std::string name, const Place& place, std::string picture,
                   std::string text = {});
// A scroll view (its rectangle is the viewport) with a child "Content" of the given size in reference pixels,
// anchored at the viewport's left (horizontal) or bottom edge.
ScrollView* makeScrollView(Engine& engine, Node* parent, std::string name, const Place& place,
                           Vec2 contentSize, bool horizontal = true);

}  // namespace eng::ui
