/*
 * Passes a node's sound settings and commands to the Audio system, with this object's address as
 * the owner of its voices. The system is looked up by the first play() or playOneShot() that gets
 * past its checks; until then there are no voices to reach, so stopping, pausing and volume
 * changes leave the system alone. Disabling or destroying the source ends its voices.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/core/engine.h"

namespace eng {

// audio_ and main_ are left at their defaults: voices belong to the original's address, so the
// copy has none to control.
AudioSource::AudioSource(const AudioSource& o)
    : ComponentOf<AudioSource>(o),
      clip_(o.clip_),
      volume_(o.volume_),
      loop_(o.loop_),
      mute_(o.mute_),
      playOnAwake_(o.playOnAwake_) {}

AudioSource::~AudioSource() {
    // The engine frees its nodes before its systems, so the system is still there.
    if (audio_) audio_->stopOwnedBy(this);
}

void AudioSource::describe(Describe<AudioSource>& d) {
    d.name("AudioSource")
        .field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_)
        .field("loop", &AudioSource::loop_)
        .field("mute", &AudioSource::mute_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .op("Play", &AudioSource::play)
        .op("Stop", &AudioSource::stop)
        .op("Pause", &AudioSource::pause)
        .op("UnPause", &AudioSource::unPause);
}

Audio* AudioSource::audio() {
    if (!audio_) audio_ = &engine().system<Audio>();
    return audio_;
}

void AudioSource::setVolume(float volume) {
    volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    // Each voice is rescaled by its own share: a one-shot with scale 0.4 goes from 0.2 to 0.4 when
    // the volume rises from 0.5 to 1.
    if (audio_) audio_->setVolumeOwnedBy(this, outputVolume());
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    if (audio_) audio_->setVolumeOwnedBy(this, outputVolume());
}

void AudioSource::play() {
    // A clip whose file is missing was reported when it was loaded; playing it leaves the source as it was.
    if (!isActiveAndEnabled() || !clip_.valid()) return;
    Audio* a = audio();
    a->stopOwnedBy(this);
    main_ = a->start(clip_, this, node().name(), loop_, outputVolume());
}

void AudioSource::playOneShot(const Clip& clip, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    audio()->start(clip, this, node().name(), false, outputVolume(), volumeScale);
}

void AudioSource::stop() {
    if (audio_) audio_->stopOwnedBy(this);
    main_ = 0;
}

void AudioSource::pause() {
    if (audio_) audio_->pauseOwnedBy(this);
}

void AudioSource::unPause() {
    if (audio_) audio_->resumeOwnedBy(this);
}

bool AudioSource::isPlaying() const { return audio_ && audio_->playingOwnedBy(this); }

float AudioSource::time() const {
    // Once the voice has ended, its id finds nothing and the time is 0; ids are not reused, so a
    // stale main_ cannot match another voice.
    const Voice* v = audio_ ? audio_->voice(main_) : nullptr;
    return v ? float(v->time()) : 0.0f;
}

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace eng
