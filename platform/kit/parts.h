#pragma once
// Builders for what every game's screens are made of: decorative pictures, house text, the round icon button,
// the play button, the text button. Each takes the parent, the node's name and its place (see ui::Place).
//
//   kit::roundButton(e, canvas, "HomeButton", ui::anchoredAt({0, 1}, {40, -40}, {150, 150}), {.icon =
//   "home"})
//       ->onClickCall(*menu, "LoadScene", 0);

#include <string>

#include "platform/kit/look.h"
#include "platform/ui/builders.h"

namespace eng::kit {

// A picture that takes no hits (taps go through it to what lies under it).
ui::Image* picture(Engine& engine, Node* parent, std::string name, const ui::Place& place, std::string file);
ui::Label* label(Engine& engine, Node* parent, std::string name, const ui::Place& place, std::string text,
                 const TextStyle& style = {});

struct RoundButton {
    std::string icon;        // a name for kit::icon
    float iconSize = 0.56f;  // the glyph's width and height as a share of the button's width
    float iconRise = 0;      // how far the glyph sits above the button's centre, as a share of its width
};
// The round orange button with a white glyph ("Icon", which takes no hits) on it.
ui::Button* roundButton(Engine& engine, Node* parent, std::string name, const ui::Place& place,
                        const RoundButton& look);
// The big green play button.
ui::Button* playButton(Engine& engine, Node* parent, std::string name, const ui::Place& place);
// A plate button with a word on it ("Text").
ui::Button* textButton(Engine& engine, Node* parent, std::string name, const ui::Place& place,
                       std::string text, const TextStyle& style = {});

}  // namespace eng::kit
