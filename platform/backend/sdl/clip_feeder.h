#pragma once
// Long clips (the music) played without being held whole: the mixer channel plays a short silent chunk over
// and over, and an effect on that channel writes the clip's next samples over each piece of it (a clip that
// does not loop is halted when they run out). The mixer
// runs a channel's effects before it applies the channel's volume, so volume, pause, halt, the master volume
// and mute act as on a chunk of the whole clip. The samples come from a bounded queue, which a feeder thread
// keeps filled by reading and converting the file a piece at a time: the mixer's thread never reads a file.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/sample_stream.h"
#include "platform/backend/sdl/clip_decode.h"

struct Mix_Chunk;

namespace eng::window {

// One play of a long clip on one channel.
class StreamedClip {
public:
    StreamedClip(std::unique_ptr<ClipReader> reader, bool loop);
    // On the mixer's thread: the clip's next samples over the channel's piece, silence once they are out.
    static void fill(int channel, void* piece, int bytes, void* self);
    // The channel is done with the clip: the feeder lets it go.
    std::atomic<bool> finished{false};
    // Every sample of a clip that does not loop has been played.
    std::atomic<bool> drained{false};

private:
    friend class ClipFeeder;
    void topUp();  // on the feeder's thread, or before the channel starts

    std::unique_ptr<ClipReader> reader_;
    bool loop_;
    std::atomic<bool> ended_{false};  // the reader has given the whole clip (and it does not loop)
    SampleStream queue_;
};

class ClipFeeder {
public:
    // The mixer plays 44.1 kHz 16-bit stereo, the queue's own format; without that nothing is streamed.
    static constexpr int kSilentFrames = 1024;

    // `drained` is called on the feeder's thread for a play whose samples have all been played.
    ClipFeeder(const MixerLibrary& mix, std::function<void(StreamedClip&)> drained);
    ~ClipFeeder();
    ClipFeeder(const ClipFeeder&) = delete;
    ClipFeeder& operator=(const ClipFeeder&) = delete;

    // A play of the clip, its queue already filled; null when no feeder thread can be started.
    std::shared_ptr<StreamedClip> play(std::unique_ptr<ClipReader> reader, bool loop);
    // The chunk the channel plays, looped, under the clip.
    Mix_Chunk* silence() const { return silence_; }

private:
    void run();

    const MixerLibrary& mix_;
    std::function<void(StreamedClip&)> drained_;
    Mix_Chunk* silence_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<StreamedClip>> clips_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace eng::window
