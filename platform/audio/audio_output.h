#pragma once
// Where the sound goes. The Audio system keeps the state of every voice by itself (so the headless front end
// and tests see the same thing a child would hear) and tells an output, when one is set, what to play. The
// window front end implements this with its mixer; voice ids let it map voices to mixer channels. The Audio
// system owns its output, and the engine's teardown still stops the voices of the nodes it frees, so an
// output must not lean on anything that goes before the engine (or be unset first).

#include <cstdint>
#include <memory>

#include "platform/core/clip.h"

namespace eng {

class SampleStream;

// Never reused within a run; 0 is no voice.
using VoiceId = uint32_t;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // A new voice from the start of the clip. volume is the voice's own (0..1), before the master volume.
    virtual void start(VoiceId voice, const ClipData& clip, bool loop, float volume) = 0;
    // May name a voice that the mixer has already finished; that must be harmless.
    virtual void stop(VoiceId voice) = 0;
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // Scales every voice (1 sound on, 0 sound off).
    virtual void setMasterVolume(float volume) = 0;
    // Sound made while it plays (a video's track): mixed in, under the master volume, until removed. An
    // output that takes a stream sets its `listened` flag, and clears it on removal.
    virtual void addStream(std::shared_ptr<SampleStream> /*stream*/) {}
    virtual void removeStream(SampleStream* /*stream*/) {}
};

}  // namespace eng
