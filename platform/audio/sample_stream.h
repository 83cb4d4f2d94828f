#pragma once
// Sound made while it plays (a video's sound track): a bounded queue of 16-bit stereo samples at 44.1 kHz
// that one thread fills and the mixer's thread drains. The mixer takes samples only while the stream is not
// paused, and drops them unheard while it is muted, so the sound keeps its place either way.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace eng {

class SampleStream {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    explicit SampleStream(size_t capacityFrames = 2 * kRate) : ring_((capacityFrames + 1) * kChannels) {}

    // Producer: queues as many of the frames (interleaved samples / 2) as fit; returns how many did.
    size_t write(const int16_t* samples, size_t frames) {
        std::lock_guard lock(mutex_);
        const size_t cap = ring_.size() / kChannels;
        size_t n = 0;
        for (; n < frames && count_ < cap - 1; ++n, ++count_) {
            const size_t at = ((head_ + count_) % cap) * kChannels;
            ring_[at] = samples[n * kChannels];
            ring_[at + 1] = samples[n * kChannels + 1];
        }
        return n;
    }
    // Consumer: takes up to `frames` frames into `out`; returns how many there were.
    size_t read(int16_t* out, size_t frames) {
        std::lock_guard lock(mutex_);
        const size_t cap = ring_.size() / kChannels;
        size_t n = 0;
        for (; n < frames && count_ > 0; ++n, --count_, head_ = (head_ + 1) % cap) {
            out[n * kChannels] = ring_[head_ * kChannels];
            out[n * kChannels + 1] = ring_[head_ * kChannels + 1];
        }
        return n;
    }
    size_t queued() const {
        std::lock_guard lock(mutex_);
        return count_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        head_ = count_ = 0;
    }

    std::atomic<bool> muted{false};
    std::atomic<bool> paused{false};
    // Set by the output that drains the stream; without one nobody would, so the producer makes no sound.
    std::atomic<bool> listened{false};

private:
    mutable std::mutex mutex_;
    std::vector<int16_t> ring_;
    size_t head_ = 0, count_ = 0;
};

}  // namespace eng
