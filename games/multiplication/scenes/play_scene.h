#pragma once
// The play scenes: "MulLevel2" and the harder "MulLevel3" are the same play with other character values.

#include <string>

namespace eng {
class Engine;
}

namespace multiplication {

struct PlayRound {
    int firstValue = 1;  // the character templates carry the values firstValue..lastValue
    int lastValue = 10;
    int sceneNumber = 2;  // this scene's number for LoadSceneScript2, for the play-again buttons
    std::string title;    // shown before the first question
};

void buildPlayScene(eng::Engine& engine, const PlayRound& round);

}  // namespace multiplication
