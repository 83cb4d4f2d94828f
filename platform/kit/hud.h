#pragma once
// What a play scene shows of the player's progress: the score on a plate, the lives as a bar of hearts that
// empties from the right or as a row of pictures, and the time left as a bar.

#include <optional>
#include <string>
#include <vector>

#include "platform/kit/look.h"
#include "platform/ui/builders.h"
#include "platform/ui/label.h"

namespace eng::kit {

struct ScoreBoard {
    std::string name = "ScoreBoard";
    std::string picture = "platform/kit/art/button_panel.svg";  // the plate, which takes no hits
    std::optional<ui::Border> border;  // the plate's nine-part border; none: the kit's own for its plates
    std::string textName = "ScoreText";
    ui::Place textPlace = ui::fill(20);  // the text's place on the plate
    std::string text = "0";
    TextStyle style{.size = 50};
    ui::TextAlign alignment = ui::TextAlign::Centre;
    bool wrap = true;
};
// The plate, with the label the score manager writes to.
ui::Label* scoreBoard(Engine& engine, Node* parent, const ui::Place& place, const ScoreBoard& board);

struct LivesBar {
    std::string name = "LivesBar";
    std::string frame;  // the empty bar
    std::string fillName = "LifeBar";
    std::string fill;  // the full row of hearts over it, cut from the right as lives go
};
// The frame, with the image whose fillAmount (1: every life, 0: none) the game sets.
ui::Image* livesBar(Engine& engine, Node* parent, const ui::Place& place, const LivesBar& bar);

struct HeartsRow {
    std::string name = "H";  // each picture's name is this and its number
    int firstNumber = 1;
    int count = 3;
    float step = 96;  // from one centre to the next, rightwards
    std::string picture;
};
// The lives as pictures (taking no hits), the first at `first`: the game hides or fades them as lives go.
std::vector<Node*> heartsRow(Engine& engine, Node* parent, const ui::Place& first, const HeartsRow& row);

struct TimerBar {
    std::string frame;  // the frame's picture; none: a plain plate of frameColor
    Color frameColor;
    ui::Place bar = ui::fill();  // the bar's place on the frame
    std::string barPicture;      // none: a plain bar of barColor
    Color barColor = kOrange;
};
// "TimerFrame" with "TimerBar" on it, both taking no hits: the bar's fillAmount (1: all the time left, 0:
// none) is cut from the right.
ui::Image* timerBar(Engine& engine, Node* parent, const ui::Place& place, const TimerBar& bar);

}  // namespace eng::kit
