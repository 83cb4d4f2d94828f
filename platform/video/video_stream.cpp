#include "platform/video/video_stream.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace eng {

namespace {
std::atomic<uint64_t> nextStreamId{1};
// A picture counts as due this close before its time, so rounding never holds one back a frame.
constexpr double kSlack = 1e-6;
}  // namespace

VideoStream::VideoStream(std::string path, bool looping, std::shared_ptr<SampleStream> sound)
    : path_(std::move(path)), looping_(looping), sound_(std::move(sound)), id_(nextStreamId++) {
    thread_ = std::thread([this] { run(); });
}

VideoStream::~VideoStream() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void VideoStream::run() {
    VideoDecoder decoder;
    std::string error;
    // One thread is enough: a menu-sized VP9 picture takes a few milliseconds, and this thread is not the
    // frame's. (The decoder's frame threads would also add a picture of delay and memory for each.)
    if (!decoder.open(path_, error, 1)) {
        std::lock_guard lock(mutex_);
        error_ = error;
        state_ = State::Failed;
        changed_.notify_all();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        info_ = decoder.info();
        state_ = State::Ready;
        changed_.notify_all();
    }
    const double step = info_.frameRate > 0 ? 1 / info_.frameRate : 0;
    double offset = 0, last = -1;
    bool anyThisLoop = false;
    uint64_t made = 0;
    std::vector<int16_t> samples;
    while (true) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
        }
        std::shared_ptr<VideoFrame> frame = newFrame();
        samples.clear();
        const bool listened = sound_ && sound_->listened.load();
        const bool got = decoder.next(*frame, listened ? &samples : nullptr);
        if (!samples.empty()) pushSound(samples);
        if (got) {
            frame->time += offset;
            frame->source = id_;
            frame->number = ++made;
            last = std::max(last, frame->time);
            anyThisLoop = true;
            if (!push(std::move(frame))) return;
            continue;
        }
        // The end of the file: round again, or wait to be stopped.
        if (looping_ && anyThisLoop && decoder.rewind()) {
            const double length = info_.duration > 0 ? info_.duration : last - offset + step;
            offset += std::max(length, last - offset + step * 0.5);
            anyThisLoop = false;
            continue;
        }
        std::unique_lock lock(mutex_);
        ended_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return stop_; });
        return;
    }
}

std::shared_ptr<VideoFrame> VideoStream::newFrame() {
    auto frame = std::make_unique<VideoFrame>();
    {
        std::lock_guard lock(spares_->mutex);
        if (!spares_->buffers.empty()) {
            frame->pixels = std::move(spares_->buffers.back());
            spares_->buffers.pop_back();
        }
    }
    return std::shared_ptr<VideoFrame>(frame.release(), [spares = spares_](VideoFrame* done) {
        {
            std::lock_guard lock(spares->mutex);
            if (spares->buffers.size() < kSpares) spares->buffers.push_back(std::move(done->pixels));
        }
        delete done;
    });
}

bool VideoStream::push(std::shared_ptr<VideoFrame> frame) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stop_ || ready_.size() < kAhead; });
    if (stop_) return false;
    ready_.push_back(std::move(frame));
    changed_.notify_all();
    return true;
}

void VideoStream::pushSound(const std::vector<int16_t>& samples) {
    size_t done = 0;
    const size_t frames = samples.size() / SampleStream::kChannels;
    while (true) {
        done += sound_->write(samples.data() + done * SampleStream::kChannels, frames - done);
        if (done >= frames || !sound_->listened.load()) return;
        // Playing, the queue is never two seconds ahead: the pictures are at most kAhead ahead. So a full one
        // means the mixer is not keeping up, and the pictures go on without the rest of this sound. Paused,
        // it waits with them.
        if (!sound_->paused.load()) return;
        std::unique_lock lock(mutex_);
        if (changed_.wait_for(lock, std::chrono::milliseconds(10), [&] { return stop_; })) return;
    }
}

std::shared_ptr<const VideoFrame> VideoStream::frameAt(double time) {
    std::lock_guard lock(mutex_);
    bool took = false;
    while (!ready_.empty() && ready_.front()->time <= time + kSlack) {
        current_ = std::move(ready_.front());
        ready_.pop_front();
        took = true;
    }
    if (took) changed_.notify_all();
    return current_;
}

void VideoStream::waitFor(double time, double timeout) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    std::unique_lock lock(mutex_);
    while (true) {
        if (state_.load() == State::Failed || ended_ || stop_) return;
        if (state_.load() == State::Ready) {
            // Takes what is due, so that the decoder gets room for the rest.
            while (!ready_.empty() && ready_.front()->time <= time + kSlack) {
                current_ = std::move(ready_.front());
                ready_.pop_front();
                changed_.notify_all();
            }
            if (!ready_.empty()) return;  // the next picture is later: the one due is current
        }
        if (changed_.wait_until(lock, until) == std::cv_status::timeout) return;
    }
}

bool VideoStream::ended() const {
    std::lock_guard lock(mutex_);
    return ended_ && ready_.empty();
}

}  // namespace eng
