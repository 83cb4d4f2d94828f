#pragma once
// The fractions game's scene builders, one for each scene.

namespace eng {
class Engine;
}

namespace fractions {

void buildMenu(eng::Engine& engine);    // "EQFrMM"
void buildLevel1(eng::Engine& engine);  // "EQFr1"
void buildLevel2(eng::Engine& engine);  // "EQFr2"

}  // namespace fractions
