#pragma once
// Builders for what every game's screens are made of: decorative pictures, house text, the round icon button,
// the play button, the text button. Each takes the parent, the node's name and its place (see ui::Place).
//
//   kit::roundButton(e, canvas, "HomeButton", ui::anchoredAt({0, 1}, {40, -40}, {150, 150}), {.icon =
//   "home"})
//       ->onClickCall(*menu, "LoadScene", 0);

#include <optional>
#include <string>

#include "platform/core/value.h"
#include "platform/kit/look.h"
#include "platform/ui/builders.h"

namespace eng {
class Component;
}

namespace eng::kit {

// A picture that takes no hits (taps go through it to what lies under it).
ui::Image* picture(Engine& engine, Node* parent, std::string name, const ui::Place& place, std::string file);
ui::Label* label(Engine& engine, Node* parent, std::string name, const ui::Place& place, std::string text,
                 const TextStyle& style = {});

// An operation a button calls when clicked; none without a target.
struct Call {
    Component* target = nullptr;
    std::string operation;
    Value arg = {};
};

struct RoundButton {
    std::string icon;        // a name for kit::icon
    float iconSize = 0.56f;  // the glyph's width and height as a share of the button's width
    float iconRise = 0;      // how far the glyph sits above the button's centre, as a share of its width
    // The click sound, called first so that the work after it can never cut it short.
    Call click;
    Call call;  // the button's work
};
// The round orange button with a white glyph ("Icon", which takes no hits) on it, bound to its click sound
// and then to its work.
ui::Button* roundButton(Engine& engine, Node* parent, std::string name, const ui::Place& place,
                        const RoundButton& look);
// The big green play button.
ui::Button* playButton(Engine& engine, Node* parent, std::string name, const ui::Place& place);
// A plate button with a word on it ("Text"), bound to `call` when it has a target.
ui::Button* textButton(Engine& engine, Node* parent, std::string name, const ui::Place& place,
                       std::string text, const TextStyle& style = {}, const Call& call = {});

// The way out of a play scene's panels: "RestartButton", "MenuButton" and "HomeButton" left to right, each
// calling the loader's LoadScene with the game's own number for its scene.
struct LeaveRow {
    int restart = 1;              // the play scene
    int menu = 2;                 // the game's menu
    std::optional<int> home = 0;  // the app's home; none leaves the button out
    float x = -220;               // the first button's centre on the card
    float y = 0;
    float step = 220;  // from one centre to the next
    float size = 170;
    RoundButton look;  // each button's glyph size and click sound (its icon and work are the row's)
};
void leaveRow(Engine& engine, Node* card, Component& loader, const LeaveRow& row);

// A game menu's ways out, in its bottom corners: "HomeButton" at the left (the loader's LoadScene 0, the
// app's home), "WebsiteButton" (DorlunSite) and "QuitButton" (QuitApplication) at the right.
struct MenuExits {
    float size = 150;
    float margin = 40;  // from the corner to the nearest button; the two on the right stand 20 apart
    RoundButton look;   // each button's glyph size and click sound (its icon and work are the row's)
};
void menuExits(Engine& engine, Node* canvas, Component& loader, const MenuExits& exits);

}  // namespace eng::kit
