/*
 * Declares the functions that build the length game's scenes.
 */
#pragma once

namespace eng {
class Engine;
}

namespace length {

void buildHome(eng::Engine& e);
void buildHowToPlay(eng::Engine& e);
void buildGame(eng::Engine& e);

}  // namespace length
