#pragma once
// The turtle game's scenes: its menu "TurtMainMenu" and the play scene "TurtLevel1".

namespace eng {
class Engine;
}

namespace turtle {

void buildMainMenu(eng::Engine& engine);
void buildLevel1(eng::Engine& engine);

}  // namespace turtle
