#pragma once
// A scene's background music: an audio source that loops its clip from the moment the scene starts.

#include <string>

namespace eng {
class AudioSource;
class Engine;
class Node;
}  // namespace eng

namespace eng::kit {

struct Music {
    std::string folder;  // the game's sounds folder, e.g. "games/NAME/sounds"
    std::string clip = "music";
    float volume = 0.7f;
};

// A new root node `name` that plays the music.
AudioSource* music(Engine& engine, std::string name, const Music& music);
// The same on a node of the caller's, for one that carries other rules first (a keep-alive rule, a tag).
AudioSource* playMusic(Engine& engine, Node& node, const Music& music);

}  // namespace eng::kit
