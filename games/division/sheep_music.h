#pragma once
// The division game's music node, tagged "Music": two looping sources (the tune and the farmyard around
// it) that play on from the menu into the play scene and back. A second one that a menu brings along while
// one plays removes itself, so the music does not start again; leaving the game ends it (see
// MainMenu::Exit), so the home screen's own music starts afresh.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"

namespace eng {
class AudioSource;
}

namespace division {

class SheepMusic : public eng::Script<SheepMusic> {
public:
    void awake() override;
    void update(float dt) override;

    static void describe(eng::Describe<SheepMusic>& d) { d.name("SheepMusic"); }
};

// All audio sources of a node, in their order on it.
std::vector<eng::Ref<eng::AudioSource>> musicSources(eng::Node* node);

}  // namespace division
