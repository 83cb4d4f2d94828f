#include "games/division/sheep_music.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace division {

std::vector<eng::Ref<eng::AudioSource>> musicSources(eng::Node* node) {
    std::vector<eng::Ref<eng::AudioSource>> out;
    if (!node) return out;
    for (auto& c : node->components())
        if (auto* s = dynamic_cast<eng::AudioSource*>(c.get())) out.push_back(s);
    return out;
}

void SheepMusic::awake() {
    if (engine().findAllWithTag("Music").size() >= 2) {
        destroy(&node());
        return;
    }
    engine().keepAlive(&node());
}

void SheepMusic::update(float) {
    // Only the game's two scenes have it; any other way out of the game ends it too.
    const std::string& scene = scenes().currentName();
    if (scene != "SheepMainMenu" && scene != "SheepGameScene") destroy(&node());
}

}  // namespace division
