/*
 * Shared helpers that make or dress interface nodes. element is the base of worldElement; picture
 * and text add a component to a node that already exists and return it for further changes;
 * roundButton passes its arguments to the kit with the game's glyph settings.
 */
#include "games/fractions/scenes/ui_parts.h"

#include "platform/kit/parts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"

namespace fractions::parts {

eng::Node* element(eng::Engine& e, std::string name, eng::Node* parent, eng::Vec2 pos, eng::Vec2 size,
                   eng::Vec2 anchor) {
    eng::Node* n = e.createNode(std::move(name), parent);
    auto* r = n->add<eng::ui::Rect>();
    r->setAnchors(anchor, anchor);
    // With pivot and anchor equal, kTopLeft and {40, -30} put the element's top left corner 40
    // right of and 30 below its parent's.
    r->pivot = anchor;
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return n;
}

eng::Node* worldElement(eng::Engine& e, std::string name, eng::Node* parent, eng::Vec2 pos, eng::Vec2 size) {
    eng::Node* n = element(e, std::move(name), parent, pos, size);
    // This matches the layout because element was called with its default centre anchor; another
    // anchor would need a different node position.
    n->setLocalPosition({pos.x, pos.y, 0});
    return n;
}

eng::ui::Image* picture(eng::Node* n, std::string path, bool takesHits) {
    auto* img = n->add<eng::ui::Image>();
    img->picture = std::move(path);
    img->raycastTarget = takesHits;
    // Reads img->picture because path has already been moved from.
    img->border = eng::kit::plateBorder(img->picture);
    return img;
}

eng::ui::Label* text(eng::Node* n, std::string text, float fontSize, eng::Color color, bool bold) {
    auto* l = n->add<eng::ui::Label>();
    l->text = std::move(text);
    l->fontSize = fontSize;
    l->color = color;
    l->bold = bold;
    return l;
}

eng::ui::Button* roundButton(eng::Engine& e, eng::Node* parent, std::string name, const eng::ui::Place& place,
                             std::string icon, eng::kit::Call call) {
    return eng::kit::roundButton(
        e, parent, std::move(name), place,
        {.icon = std::move(icon), .iconSize = kGlyphSize, .iconRise = kGlyphRise, .call = std::move(call)});
}

eng::Node* overlay(eng::Engine& e, std::string name, int sortingOrder) {
    eng::Node* n = e.createNode(std::move(name));
    auto* c = n->add<eng::ui::Canvas>();
    c->renderMode = eng::ui::RenderMode::ScreenOverlay;
    c->sortingOrder = sortingOrder;
    n->add<eng::ui::Rect>();
    return n;
}

}  // namespace fractions::parts
