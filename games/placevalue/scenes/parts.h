#pragma once
// Builders shared by the place-value scenes: the world (camera, meadow, the bear and its walk, the pot's two
// looks), the flying jar templates, the shelf of display jars, and UI pieces in the game's look.

#include <array>
#include <string>

#include "platform/core/math.h"
#include "platform/core/value.h"
#include "platform/kit/look.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/ui/builders.h"

namespace eng {
class AnimationController;
class Component;
class Engine;
class Node;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace eng

namespace placevalue::parts {

inline constexpr eng::Color kInk = eng::kit::kNavy;
inline constexpr eng::Color kCream = eng::kit::kCream;
inline constexpr eng::Color kWhite = eng::kit::kWhite;

// A place centred at (x, y) reference pixels from the parent's bottom left corner.
eng::ui::Place px(float x, float y, float w, float h);

struct World {
    eng::AnimationController* bear = nullptr;  // "bearmove" makes it walk in
    eng::Node* potEmpty = nullptr;
    eng::Node* potFull = nullptr;
};
// The camera, the meadow, the bear and the pot.
World buildWorld(eng::Engine& e);

// The three jar templates, each carrying HoneyDestroy and a one-second flight from where it is made into
// the pot's mouth. place: 0 ones, 1 tens, 2 hundreds.
eng::Node* makeJarTemplate(eng::Engine& e, int place);

// The jar picture of a place (0 ones, 1 tens, 2 hundreds).
std::string jarPicture(int place);

struct Shelf {
    // [place][k]: the display jar number k + 1 of ones, tens and hundreds.
    std::array<std::array<eng::Node*, 9>, 3> jars{};
    // The value added in ones, tens and hundreds so far.
    std::array<eng::ui::Label*, 3> counts{};
};
// The shelf with its column headers, the 27 display jars and the three count plates.
Shelf buildShelf(eng::Engine& e, eng::Node& canvas);

struct Controls {
    eng::Node* row = nullptr;         // holds them all
    std::array<eng::Node*, 3> add{};  // +1, +10, +100 (by place: 0 ones, 1 tens, 2 hundreds)
    eng::Node* check = nullptr;
};
// The add buttons under the shelf and the check button, bound to the play scene's controller; with none,
// the same controls as pictures that press nothing (the tutorial presses them itself).
Controls buildControls(eng::Engine& e, eng::Node& canvas, eng::Component* controller);

// The board with a small prompt over a big text; returns the big label, and the prompt's node in *prompt.
eng::ui::Label* buildBoard(eng::Engine& e, eng::Node& canvas, const std::string& promptText,
                           eng::Node** prompt);

eng::ui::Image* picture(eng::Engine& e, eng::Node* parent, std::string name, const eng::ui::Place& place,
                        const std::string& file);
eng::ui::Label* label(eng::Engine& e, eng::Node* parent, std::string name, const eng::ui::Place& place,
                      std::string text, float size, eng::Color color = kInk);
// A plate button with a word on its face (another face picture if given), bound to `call` when it has a
// target.
eng::ui::Button* plateButton(eng::Engine& e, eng::Node* parent, std::string name, const eng::ui::Place& place,
                             const std::string& text, float size, const eng::kit::Call& call = {},
                             const std::string& face = {});

// A play scene panel's look: a full-screen shade that takes every press, with a titled card ("Card") in the
// middle.
eng::kit::Panel panel(std::string name, eng::Vec2 cardSize, const std::string& title);

}  // namespace placevalue::parts
