#pragma once
// Level 3, the UFO and its aliens ("EQFr3").

namespace eng {
class Engine;
}

namespace fractions {

void buildLevel3(eng::Engine& engine);

}  // namespace fractions
