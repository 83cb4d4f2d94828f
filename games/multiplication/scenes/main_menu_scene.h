#pragma once
// The multiplication game's menu, "MulMainMenu".

namespace eng {
class Engine;
}

namespace multiplication {

void buildMainMenu(eng::Engine& engine);

}  // namespace multiplication
