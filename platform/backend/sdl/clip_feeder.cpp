/*
 * Streams long clips through a mixer channel that loops a short silent chunk. play() fills a
 * clip's queue, hands the clip to the feeder thread and returns it. From then on run() tops the
 * queue up while fill(), on the mixer's thread, empties it into the channel's buffer. The two
 * sides share the queue and a few atomic flags: ended_ goes from feeder to mixer, drained comes
 * back, and finished lets the feeder drop the clip. The mutex guards just the clip list and the
 * stop flag, so fill() never waits for it.
 */
#include "platform/backend/sdl/clip_feeder.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <system_error>

#include "platform/backend/sdl/mixer_library.h"

namespace eng::window {

namespace {

// A second of sound queued ahead: the feeder tops it up far more often than that.
constexpr size_t kQueueFrames = SampleStream::kRate;
constexpr size_t kFrameBytes = sizeof(int16_t) * SampleStream::kChannels;
constexpr auto kTopUpEvery = std::chrono::milliseconds(20);

}  // namespace

StreamedClip::StreamedClip(std::unique_ptr<ClipReader> reader, bool loop)
    : reader_(std::move(reader)), loop_(loop), queue_(kQueueFrames) {}

void StreamedClip::topUp() {
    int16_t piece[4096 * SampleStream::kChannels];
    while (!ended_) {
        const size_t room = kQueueFrames - queue_.queued();
        if (room == 0) return;
        // Counted in whole frames, so a read never asks for part of one: with room for 1000 stereo
        // frames, want is 4000 bytes.
        const size_t want = std::min(room, sizeof piece / kFrameBytes) * kFrameBytes;
        const size_t got = reader_->read(reinterpret_cast<Uint8*>(piece), want);
        queue_.write(piece, got / kFrameBytes);
        // Only a short read counts as the end. A clip that stops exactly at a piece's edge is
        // caught by the next read, which gives 0 bytes.
        if (got == want) continue;
        // The clip's end: a loop goes on from its first sample, as a looped chunk does.
        if (reader_->failed() || !loop_ || reader_->length() == 0 || !reader_->rewind()) ended_ = true;
    }
}

void StreamedClip::fill(int, void* piece, int bytes, void* self) {
    // The effect holds a bare pointer, so the clip must outlive its registration on the channel.
    auto& clip = *static_cast<StreamedClip*>(self);
    auto* out = static_cast<int16_t*>(piece);
    const size_t frames = size_t(bytes) / kFrameBytes;
    const bool ended = clip.ended_;  // before the queue is read: every sample is in it by then
    const size_t got = clip.queue_.read(out, frames);
    // A short read before the end only means the feeder fell behind: the gap is silent and the
    // play goes on.
    if (ended && got < frames) clip.drained = true;
    // Overwrites whatever the queue could not fill: 1000 frames got out of 1024 leave 24 frames,
    // 96 bytes, to clear.
    std::memset(out + got * SampleStream::kChannels, 0, size_t(bytes) - got * kFrameBytes);
}

ClipFeeder::ClipFeeder(const MixerLibrary& mix, std::function<void(StreamedClip&)> drained)
    : mix_(mix), drained_(std::move(drained)) {
    const Uint32 bytes = kSilentFrames * kFrameBytes;
    // Taken from SDL's allocator because the mixer frees it. A quick-loaded chunk does not own its
    // samples until `allocated` is set to 1; if no chunk is made, the buffer is still ours to
    // free.
    auto* quiet = static_cast<Uint8*>(SDL_calloc(1, bytes));
    silence_ = quiet ? mix_.quickLoadRaw(quiet, bytes) : nullptr;
    if (silence_)
        silence_->allocated = 1;
    else
        SDL_free(quiet);
}

ClipFeeder::~ClipFeeder() {
    {
        // Set under the lock, or run() could test the flag, miss the wake-up and then sleep on.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    // The channels are halted before: nothing plays the silent chunk any more.
    if (silence_) mix_.freeChunk(silence_);
}

std::shared_ptr<StreamedClip> ClipFeeder::play(std::unique_ptr<ClipReader> reader, bool loop) {
    if (!silence_) return nullptr;
    // The thread starts with the first play, so an app that streams nothing never has one. No lock
    // covers this test, so calls to play() must not overlap.
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            return nullptr;
        }
    }
    auto clip = std::make_shared<StreamedClip>(std::move(reader), loop);
    // Done before the clip is listed, while no other thread knows it: the reader and the queue's
    // writing side have one user at a time.
    clip->topUp();
    {
        std::lock_guard lock(mutex_);
        clips_.push_back(clip);
    }
    wake_.notify_all();
    return clip;
}

void ClipFeeder::run() {
    std::vector<std::shared_ptr<StreamedClip>> feeding;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            std::erase_if(clips_, [](const auto& c) { return c->finished.load(); });
            if (clips_.empty())
                wake_.wait(lock, [this] { return stopping_ || !clips_.empty(); });
            else
                wake_.wait_for(lock, kTopUpEvery, [this] { return stopping_; });
            if (stopping_) return;
            // Copied so that the file reads below run without the lock, and a play() meanwhile
            // need not wait for them.
            feeding = clips_;
        }
        for (auto& clip : feeding) {
            clip->topUp();
            // Called without the lock held, and again on each pass until `finished` is set.
            if (clip->drained && !clip->finished) drained_(*clip);
        }
        // Lets go of the copies before the wait, so a clip dropped from the list is not kept alive
        // here.
        feeding.clear();
    }
}

}  // namespace eng::window
