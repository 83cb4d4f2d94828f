/*
 * Turns short placement calls into Rect anchors and builds nodes from them. The Place functions
 * only compute values; apply copies them into a Rect, and makeRect attaches that Rect to a new
 * node. The image, label, button and scroll view makers start from makeRect and add their
 * components to its node, so the Rect is there first.
 */
#include "platform/ui/builders.h"

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_view.h"

namespace eng::ui {

Place at(float x, float y, float width, float height) {
    // Both anchors share one point, so the size is absolute: at(0, -200, 400, 160) in a 1920x1080
    // parent spans x 760 to 1160 and y 260 to 420.
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

Place fromCorner(float x, float y, float width, float height) {
    return {{0, 0}, {0, 0}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

Place anchoredAt(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }

// With the anchors on opposite corners, size is added to the parent's: a margin of 10 in a 400x160
// parent gives -20 each way, so 380x140, centred.
Place fill(float margin) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin}}; }

void apply(Rect& rect, const Place& place) {
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
}

Node* makeCanvas(Engine& engine, std::string name, int sortingOrder) {
    Node* n = engine.createNode(std::move(name));
    n->add<Canvas>()->sortingOrder = sortingOrder;
    // The layout writes the canvas's own bounds into this Rect, and a switch to world space
    // resizes the canvas only if it has one.
    n->add<Rect>();
    return n;
}

Node* makeRect(Engine& engine, Node* parent, std::string name, const Place& place) {
    Node* n = engine.createNode(std::move(name), parent);
    // Placed before it joins the node, so its first layout already has its anchors.
    auto rect = std::make_unique<Rect>();
    apply(*rect, place);
    n->attach(std::move(rect));
    return n;
}

Image* makeImage(Engine& engine, Node* parent, std::string name, const Place& place, std::string picture,
                 Color color) {
    Node* n = makeRect(engine, parent, std::move(name), place);
    auto* img = n->add<Image>();
    img->picture = std::move(picture);
    img->color = color;
    return img;
}

Label* makeLabel(Engine& engine, Node* parent, std::string name, const Place& place, std::string text,
                 float fontSize, Color color) {
    Node* n = makeRect(engine, parent, std::move(name), place);
    auto* label = n->add<Label>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

Button* makeButton(Engine& engine, Node* parent, std::string name, const Place& place, std::string picture,
                   std::string text) {
    Image* img = makeImage(engine, parent, std::move(name), place, std::move(picture));
    Node& n = img->node();
    auto* button = n.add<Button>();
    // The label's node has neither image nor button, so the layout lets it take no hits and
    // presses land on the button's image.
    if (!text.empty()) makeLabel(engine, &n, "Text", fill(), std::move(text));
    return button;
}

ScrollView* makeScrollView(Engine& engine, Node* parent, std::string name, const Place& place,
                           Vec2 contentSize, bool horizontal) {
    Node* n = makeRect(engine, parent, std::move(name), place);
    // The viewport takes hits everywhere, so a drag between the content's elements still scrolls.
    n->add<Image>()->color = Color{1, 1, 1, 0};
    auto* view = n->add<ScrollView>();
    view->horizontal = horizontal;
    // Content stretches across the viewport on the axis that does not scroll, so that part of
    // contentSize is unused: horizontal {3000, 500} in an 800x400 viewport becomes 3000x400.
    Place content = horizontal ? Place{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {contentSize.x, 0}}
                               : Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, contentSize.y}};
    view->content = makeRect(engine, n, "Content", content)->get<Rect>();
    return view;
}

}  // namespace eng::ui
