/*
 * Sets up a looping audio source; music only makes the node and hands it to playMusic, so both
 * routes share the same settings.
 */
#include "platform/kit/music.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace eng::kit {

AudioSource* music(Engine& engine, std::string name, const Music& m) {
    return playMusic(engine, *engine.createNode(std::move(name)), m);
}

AudioSource* playMusic(Engine& engine, Node& node, const Music& m) {
    auto* source = node.add<AudioSource>();
    source->setClip(loadClip(engine, m.folder, m.clip));
    source->setLoop(true);
    source->setVolume(m.volume);
    // Nothing is played here: starting is left to the source.
    source->setPlayOnAwake(true);
    return source;
}

}  // namespace eng::kit
