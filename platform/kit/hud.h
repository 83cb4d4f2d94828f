#pragma once
// What a play scene shows of the player's progress: the score on a plate, and the lives as a bar of hearts
// that empties from the right.

#include <string>

#include "platform/kit/look.h"
#include "platform/ui/builders.h"
#include "platform/ui/label.h"

namespace eng::kit {

struct ScoreBoard {
    std::string name = "ScoreBoard";
    std::string picture = "platform/kit/art/button_panel.svg";  // the plate, which takes no hits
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

}  // namespace eng::kit
