#pragma once
// What a game gives the app: its scenes, in build-list order, and what its card on the topics screen shows.
// Each game's `games/<game>/register.cpp` defines `eng::kit::Game <game>::registration()`, which returns one;
// its line in app/catalogue.cpp declares it for the app.

#include <string>
#include <vector>

#include "platform/core/scene.h"

namespace eng::kit {

struct GameScene {
    std::string name;    // the scene's name in the build list, exactly as the game's operations load it
    SceneBuilder build;  // makes the scene's nodes; a scene listed without one stops the app at start-up
};

// The game's button on the topics screen: it opens the game's first scene, its menu.
struct TopicCard {
    std::string title;    // the name under the picture
    std::string picture;  // an SVG file, relative to the source root
};

struct Game {
    std::string name;  // the game's folder name, for messages
    TopicCard card;
    std::vector<GameScene> scenes;  // the menu first, then the others in build-list order
};

}  // namespace eng::kit
