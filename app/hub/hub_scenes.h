#pragma once
// The home and topics screens.

#include <string>
#include <vector>

#include "platform/core/scene.h"

namespace hub {

// One card of the topics screen: a button with a picture and a title that opens a game's menu scene.
struct Topic {
    std::string title;
    std::string picture;
    std::string opens;
    std::string game;  // the game's folder name, as the record of play names it
};

// Adds "HomeScreen", "TopicsScreen" (whose cards are `topics` in order, two rows of four), "GrownUpsCorner",
// reached by holding the home screen's small chart button, and "SettingsScreen"; and the hook that puts the
// stored settings into effect before every scene.
void registerScenes(eng::SceneCatalogue& catalogue, std::vector<Topic> topics);

}  // namespace hub
