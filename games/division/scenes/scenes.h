#pragma once
// The division game's two scenes.

namespace eng {
class Engine;
}

namespace division {

void buildMenu(eng::Engine& e);  // "SheepMainMenu"
void buildGame(eng::Engine& e);  // "SheepGameScene"

}  // namespace division
