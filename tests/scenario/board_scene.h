#pragma once
// A small app for the runner's and the harness's tests: a screen canvas with buttons, labels and a fill bar,
// a world with a draggable ball, a goal and two crates, and a second scene to go to.
//
// Screen places (1920x1080): Play at (960, 740), Pick1/Pick2 at (660/1260, 540), Offscreen beyond the right
// edge. World: an orthographic camera of view size 5 (108 pixels per unit), Ball at (-4, -3), Goal at (4,
// -3).

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/clip.h"
#include "platform/core/scene.h"

namespace eng::test {

class Board : public Script<Board> {
public:
    Ref<Node> target;              // the ball
    std::vector<Ref<Node>> items;  // the crates
    Ref<Component> title;          // the title label (a component: its node is found)
    int score = 0;
    float speed = 2.5f;
    bool ready = true;
    std::string word = "two words";
    Clip tune;
    std::vector<Clip> tunes;
    static int plays;  // class-wide: Play presses since the board was built

    void Play();
    void Pick(int n);
    void Draw();
    void Quit();
    void Web();
    void Go();

    static void describe(Describe<Board>& d) {
        d.name("Board")
            .field("target", &Board::target)
            .field("items", &Board::items)
            .field("title", &Board::title)
            .field("score", &Board::score)
            .field("speed", &Board::speed)
            .field("ready", &Board::ready)
            .field("word", &Board::word)
            .field("tune", &Board::tune)
            .field("tunes", &Board::tunes)
            .field("plays", &Board::plays)
            .op("Play", &Board::Play)
            .op("Pick", &Board::Pick)
            .op("Draw", &Board::Draw)
            .op("Quit", &Board::Quit)
            .op("Web", &Board::Web)
            .op("Go", &Board::Go);
    }
};

// Scenes "Board" (first in the build list) and "Second".
SceneCatalogue boardCatalogue();

}  // namespace eng::test
